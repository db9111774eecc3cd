# Stock: the list from the drawer, a search on Enter, a card opened with Enter, a goods-in typed
# into its adjustment dialog and saved with Enter, the card's statement opened and left by its
# back arrow, then back to the sessions page.

step "open Stok Listesi from the drawer"
open_page Stok "Stok Listesi"
wait_request /api/StokHareket/Bakiyeler
wait_focus "^QLineEdit arama@"

step "search on Enter, then open the first card with Enter"
onceki=$(request_count /api/Stok/StokListesi)
type_text "Kablo"
keys Return
wait_requests /api/Stok/StokListesi $((onceki + 1))
tab_until "^[A-Za-z]+ liste@" || fail "Tab never reached the stock list"
keys Return

step "goods in from the card, saved with Enter"
tab_to "Giriş"
keys space
wait_focus "^QLineEdit miktar@"
type_text "5"
keys Return
wait_request /api/StokHareket/ElleHareketEkle

step "the card's statement, left by its back arrow"
tab_to "Ekstre"
keys space
wait_request /api/StokHareket/Ekstre
tab_until "^QToolButton geri@" || fail "Tab never reached the statement's back arrow"
keys space
wait_focus "Ekstre\$"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
