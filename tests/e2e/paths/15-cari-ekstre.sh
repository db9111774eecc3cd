# Account statement: opened from the drawer without an account, one picked with the keyboard, a
# manual credit entered from it (Tab never leaves the dialog), then that entry deleted from the
# list after its question, and back to the sessions page.
ekle_once=$(request_count /api/CariHareket/ManuelEkle)
ekstre_once=$(request_count /api/CariHareket/Ekstre)

step "open Cari Ekstre from the drawer"
open_page Cari "Cari Ekstre"
wait_focus "^QPushButton cariSec@bos Cari Seç\$"

step "pick the first account with the keyboard"
keys space
wait_focus "^QLineEdit arama@cariler\$"
wait_request /api/Cari/CariListesi
keys Tab
wait_focus "^ListeKartListesi cariListesi@"
keys Return
wait_requests /api/CariHareket/Ekstre $((ekstre_once + 1))

step "a manual credit from the statement; Tab stays in its dialog"
tab_until "^QPushButton cariMahsup@ekstreIcerik " || fail "Tab never reached the statement's Cari Mahsup"
keys space
wait_focus "^QLineEdit [^ ]*@tutar\$"
for i in $(seq 12); do
  tab_once
  focus_matches "pageRoute|@appBar|drawer|@ekstreIcerik" && fail "Tab left the entry dialog"
done
# The two kinds are one group: Tab reaches the chosen one, an arrow key chooses the other.
tab_to "Borç Kaydı"
keys Right
wait_focus "^QPushButton alacakKaydi@ Alacak Kaydı\$"
tab_until "^QLineEdit [^ ]*@tutar\$" || fail "Tab never reached the amount"
type_text "250,50"
keys Return
wait_requests /api/CariHareket/ManuelEkle $((ekle_once + 1))
wait_requests /api/CariHareket/Ekstre $((ekstre_once + 2))

step "delete the new entry from the list after its question"
tab_until "^QListView hareketler@" || fail "Tab never reached the movements"
# A destructive question starts on "Vazgeç": Escape (or Enter there) keeps the entry, and the
# delete takes a Tab to "Sil" first.
keys End Return
wait_focus "^QPushButton vazgec@onay Vazgeç\$"
keys Escape
wait_focus "^QListView hareketler@"
keys Return
wait_focus "^QPushButton vazgec@onay Vazgeç\$"
keys Tab
wait_focus "^QPushButton onayla@onay Sil\$"
keys Return
wait_request /api/CariHareket/ManuelSil
wait_requests /api/CariHareket/Ekstre $((ekstre_once + 3))

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
