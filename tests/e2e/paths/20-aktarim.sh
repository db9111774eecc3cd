# Bulk import of stock cards: the drawer page, a workbook chosen in the open dialog, the
# preview's send button, the confirmation after a Tab, the first batch at the server.
step "open Excel'den Stok Aktar from the drawer"
tab_to Stok
keys space
tab_to "Excel'den Stok Aktar"
keys space
tab_to "Dosya seç"

step "choose a workbook in the open dialog"
keys space
wait_focus "fileNameEdit"
type_text "$HERE/../excel/ornek/uretici.xlsx"
keys Return

step "send its two rows after the confirmation"
tab_to "2 satırı aktar"
keys space
# Sending starts on "Vazgeç"; the send takes a Tab to its button first.
wait_focus "^QPushButton vazgec@"
keys Tab
wait_focus "onayla"
keys Return
wait_request /api/TopluAktarim/StokTopluAktar

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
