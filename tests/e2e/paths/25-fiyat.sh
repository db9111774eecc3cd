# Price lists: the drawer page, the first list opened with Enter, a price typed into its first
# row, and the leave question answered with "Kaydet ve Çık" after two Tabs; then back to the sessions
# page.
step "open Fiyat Listeleri from the drawer"
open_page Stok "Fiyat Listeleri"
wait_request /api/FiyatListesi/Listele

step "open the first list with Enter"
# The page has no search box: its list takes the keyboard once the rows are in.
wait_focus "^[A-Za-z]+ liste@"
keys Return
wait_request /api/FiyatListesi/Fiyatlar
wait_focus "^QLineEdit arama@"

step "type a price into the first row"
keys Tab Tab
wait_focus "^QListView fiyatSatirlari@"
type_text "42"
wait_focus "^HucreMetinKutusu hucreDuzenleyici@"
keys Escape

step "leave: the question, then Kaydet ve Çık"
tab_until "^QToolButton geri@" 30 || fail "Tab never reached the back arrow"
keys space
# The leave question starts on staying; "Kaydet ve Çık" is two Tabs on.
wait_focus "^QPushButton vazgec@"
keys Tab Tab
wait_focus "^QPushButton kaydetVeCik@"
keys Return
wait_request /api/FiyatListesi/FiyatlarKaydet

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
