# Quotes: a new quote from the list, its customer from the account picker, two lines typed into
# the line dialog, saved; then, once the program has the invoice editor, the new quote turned
# into a sales invoice; back to the sessions page.
step "open Teklif Listesi from the drawer"
open_page Teklifler "Teklif Listesi"
wait_request /api/Teklif/TeklifListesi
wait_focus "^QLineEdit arama@teklifler$"

step "a new quote from the add button"
tab_until "^QPushButton yeniTeklif@" || fail "Tab never reached the add button of the quote list"
keys space
wait_focus "^QLineEdit [^ ]*@musteriKutusu$"

step "the customer from the account picker"
keys Return
wait_focus "^QLineEdit arama@cariler$"
type_text "Ege"
keys Return
tab_until "^[A-Za-z]+ cariListesi@" || fail "Tab never reached the account list of the picker"
keys Return
wait_focus "^QLineEdit [^ ]*@musteriKutusu$"

for kalem in "Montaj 1500" "Kurulum 750"; do
  set -- $kalem
  step "a line typed into the line dialog: $1"
  tab_until "^QPushButton bosKalem@" || fail "Tab never reached \"Boş kalem ekle\""
  keys space
  wait_focus "^QLineEdit stokAdi@"
  type_text "$1"
  tab_until "^QLineEdit birimFiyat@" 10 || fail "Tab never reached the unit price of the line dialog"
  type_text "$2"
  keys Return
  wait_focus "^QPushButton bosKalem@"
done

step "the quote saved"
tab_until "^QPushButton kaydet@teklifEkleGuncelle" || fail "Tab never reached the save button of the quote"
keys space
wait_request /api/Teklif/TeklifEkleGuncelle
wait_focus "^QPushButton yeniTeklif@"

step "the new quote, highest number first, opened with Enter"
tab_until "^[A-Za-z]+ teklifListesi@" || fail "Tab never reached the quote list"
keys Return
tab_until "^QPushButton (faturayaDonustur|gecmis)@" 20 || fail "Tab never reached the card's buttons"
if focus_matches "^QPushButton faturayaDonustur@"; then
  step "turned into a sales invoice after the question and the rate"
  keys space
  # The question starts on "Hayır"; "Evet" is the button before it.
  wait_focus "^QPushButton hayir@alert"
  keys shift+Tab
  wait_focus "^QPushButton evet@alert"
  keys Return
  # A new quote is in dollars: the rate question comes, starting on "Vazgeç"; today's rate is
  # the filled button a Tab or two on.
  wait_focus "^QPushButton vazgec@secim"
  tab_until "^QPushButton bugunkuKur@secim" 4 || fail "Tab never reached today's rate"
  keys Return
  step "the invoice editor open with the quote's lines, left by its back arrow"
  listeler_once=$(request_count /api/Teklif/TeklifListesi)
  until_true sh -c "tail -n 1 '$E2E_WORK/focus.log' | grep -qE '^Q[A-Za-z]+ (cari|odemeTuru|kur|stokArama|kalemler)@'" \
    || fail "the invoice editor did not open"
  tab_until "^QToolButton geri@appBar" 30 || fail "Tab never reached the back arrow of the invoice editor"
  keys space
  # Should the invoice editor ask before dropping its unsaved lines, leaving is the answer.
  until_true sh -c "tail -n 1 '$E2E_WORK/focus.log' | grep -qE '^QPushButton faturayaDonustur@|^QPushButton vazgec@secim'" \
    || fail "the invoice editor did not close"
  # Its leave question starts on staying; "Kaydetmeden Çık" is one Tab on.
  if focus_matches "^QPushButton vazgec@secim"; then
    keys Tab
    wait_focus "^QPushButton cik@secim"
    keys Return
  fi
  # The list loads again under the loading overlay; then the keyboard is back on the card's
  # button the invoice was opened from.
  wait_requests /api/Teklif/TeklifListesi $((listeler_once + 1))
  wait_focus "^QPushButton faturayaDonustur@"
else
  step "no invoice editor in this program yet: the conversion is not offered"
fi

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
