# Accounts: the list from the drawer, a card opened with Enter, a manual debit typed into its
# dialog and saved with Enter, then back to the sessions page.
step "open Cari Listesi from the drawer"
tab_to Cari
keys space
tab_to "Cari Listesi"
keys space
wait_request /api/CariHareket/Bakiyeler
wait_focus "^QLineEdit arama@cariler$"

step "search, then open the first card with Enter"
type_text "Ege"
keys Return
tab_until "^ListeKartListesi cariListesi@" 20 || fail "Tab never reached the account list"
keys Return

step "a manual debit from the card, saved with Enter"
tab_to "Cari Mahsup"
keys space
wait_focus "^QLineEdit [^ ]*@tutar$"
type_text "125"
keys Return
wait_request /api/CariHareket/ManuelEkle

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
