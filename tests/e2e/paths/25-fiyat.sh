# Price lists: the drawer page, the first list opened with Enter, a price typed into its first
# row, and the leave question answered with "Kaydet ve Çık" by Enter; then back to the sessions
# page.
step "open Fiyat Listeleri from the drawer"
# The stock group may still be open from an earlier path.
fiyat_menusu_odakta() { focus_matches "^[A-Za-z]+ [^ ]*@[^ ]* Fiyat Listeleri\$"; }
for i in $(seq 40); do
  fiyat_menusu_odakta && break
  keys Tab
  sleep 0.03
done
if ! fiyat_menusu_odakta; then
  tab_to Stok
  keys space
  tab_to "Fiyat Listeleri"
fi
keys space
wait_request /api/FiyatListesi/Listele

step "open the first list with Enter"
fiyat_listesi_odakta() { focus_matches "^QListView liste@"; }
for i in $(seq 30); do
  fiyat_listesi_odakta && break
  keys Tab
  sleep 0.05
done
fiyat_listesi_odakta || fail "Tab never reached the price lists"
keys Return
wait_request /api/FiyatListesi/Fiyatlar
wait_focus "^QLineEdit arama@"

step "type a price into the first row"
keys Tab Tab
wait_focus "^QListView fiyatSatirlari@"
type_text "42"
wait_focus "^HucreMetinKutusu hucreDuzenleyici@"
keys Escape

step "leave: the question, then Kaydet ve Çık by Enter"
geri_odakta() { focus_matches "^QToolButton geri@"; }
for i in $(seq 30); do
  geri_odakta && break
  keys Tab
  sleep 0.05
done
geri_odakta || fail "Tab never reached the back arrow"
keys space
wait_focus "^QPushButton kaydetVeCik@"
keys Return
wait_request /api/FiyatListesi/FiyatlarKaydet

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
