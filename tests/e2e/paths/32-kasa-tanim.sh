# Register definitions: the page from the drawer, the first register's editor opened with Enter
# on its card and left with Escape, the delete question of the register without movements asked
# with the Delete key and answered "Vazgeç" with Enter (nothing deleted), then back to the
# sessions page.

step "open Kasa Tanımları from the drawer"
open_page Kasa "Kasa Tanımları"
wait_request /api/Kasa/KasaListesi

step "open the first register's editor from its card and leave it with Escape"
tab_until "^[A-Za-z]+ kasaListesi@" || fail "Tab never reached the register list"
keys Return
wait_focus "^QLineEdit ad@"
keys Escape
wait_focus "^[A-Za-z]+ kasaListesi@"

step "ask to delete the register without movements, and keep it"
keys End
keys Delete
wait_focus "^QPushButton vazgec@"
keys Return
wait_focus "^[A-Za-z]+ kasaListesi@"
[ "$(request_count /api/Kasa/KasaSil)" = 0 ] || fail "a register was deleted"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
