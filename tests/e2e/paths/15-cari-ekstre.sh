# Account statement: opened from the drawer without an account, one picked with the keyboard, a
# manual credit entered from it (Tab never leaves the dialog), then that entry deleted from the
# list after its question, and back to the sessions page.
# At least N requests for PATH so far (an earlier path may have sent some already).
istek_sayisi() { [ "$(grep -c " $1\$" "$E2E_WORK/requests.log")" -ge "$2" ]; }
ekle_once=$(grep -c ' /api/CariHareket/ManuelEkle$' "$E2E_WORK/requests.log")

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
until_true istek_sayisi /api/CariHareket/Ekstre 1 || fail "the statement was not asked for"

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
until_true istek_sayisi /api/CariHareket/ManuelEkle $((ekle_once + 1)) || fail "the entry was not sent"
until_true istek_sayisi /api/CariHareket/Ekstre 2 || fail "the statement did not reload after the entry"

step "delete the new entry from the list after its question"
tab_until "^QListView hareketler@" || fail "Tab never reached the movements"
keys End Return
wait_focus "^QPushButton onayla@onay Sil\$"
keys Escape
wait_focus "^QListView hareketler@"
keys Return
wait_focus "^QPushButton onayla@onay Sil\$"
keys Return
wait_request /api/CariHareket/ManuelSil
until_true istek_sayisi /api/CariHareket/Ekstre 3 || fail "the statement did not reload after the delete"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
