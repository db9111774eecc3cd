# Cash: the register status from the drawer, a transfer typed and saved with the keyboard (Enter
# in the amount saves once), then back to the sessions page.
step "open Kasa Durumu from the drawer"
tab_to Kasa
keys space
tab_to "Kasa Durumu"
keys space
wait_request /api/Kasa/KasaListesi

step "save a transfer from Kasa Durumu with the keyboard"
tab_to "Kasalar arası aktar"
keys space
wait_focus "^QLineEdit tutar@"
type_text "25,50"
keys Return
wait_request /api/Kasa/VirmanKaydet

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
