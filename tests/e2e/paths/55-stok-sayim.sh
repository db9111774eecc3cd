# Stock count: the page from the drawer, two stocks counted with the keyboard (Enter in the search
# goes to the first row's input, Enter in a row to the next), Tab out of the rows to the save
# button, the confirmation taken with Enter (one request), the history opened with the keyboard on
# its entries and closed with Escape, then back to the sessions page.

step "open Stok Sayımı from the drawer"
open_page Stok "Stok Sayımı"
wait_request /api/StokHareket/Bakiyeler
wait_overlay_gone
wait_focus "^QLineEdit raporArama@"

step "count two stocks with the keyboard"
keys Return
wait_focus "^QLineEdit sayilan_"
type_text "5"
keys Return
type_text "0"
keys Tab
wait_focus "^QPushButton sayimTarihi@"

step "save the count through its confirmation"
tab_to "Sayımı kaydet"
keys space
# The question starts on "Vazgeç"; saving takes a Tab first.
wait_focus "^QPushButton vazgec@"
keys Tab
wait_focus "^QPushButton onayla@"
keys Return
wait_request /api/StokHareket/SayimKaydet

step "open and close the count history"
tab_to "Geçmiş"
keys space
wait_request /api/StokHareket/SayimListesi
wait_focus "^ListeKartListesi gecmisListesi@"
keys Escape

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
