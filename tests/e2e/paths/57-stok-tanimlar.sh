# Units: the page from the drawer, the first unit's dialog opened with Enter on its card and left
# with Escape, a new unit typed into its dialog and saved with Enter (the list loads again), then
# back to the sessions page.

step "open Birimler from the drawer"
open_page Stok "Birimler"
wait_request /api/Birim/Listele
wait_focus "^QLineEdit arama@"

step "open a unit's dialog from its card and leave it with Escape"
tab_until "^[A-Za-z]+ liste@" || fail "Tab never reached the unit list"
keys Return
wait_focus "^QLineEdit birimAdi@"
keys Escape
wait_focus "^[A-Za-z]+ liste@"

step "add a unit with the keyboard, saved with Enter"
tab_until "^QToolButton yeniBirim@" || fail "Tab never reached the add button"
keys space
wait_focus "^QLineEdit birimAdi@"
onceki=$(request_count /api/Birim/Listele)
type_text "Rulo"
keys Tab
wait_focus "^QLineEdit birimKodu@"
type_text "RL"
keys Return
wait_request /api/Birim/EkleGuncelle
wait_requests /api/Birim/Listele $((onceki + 1))

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
