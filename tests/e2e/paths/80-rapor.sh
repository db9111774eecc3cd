# Invoice report: opened from the drawer with the keyboard in its search, a quick range that asks
# again, a sort from the table's header, a row opening its invoice (once the invoice editor is in
# the build), the section's spreadsheet saved through the save dialog, and back to the sessions
# page.
# At least N requests for PATH so far (an earlier path may have sent some already).
rapor_istekleri() { [ "$(grep -c " $1\$" "$E2E_WORK/requests.log")" -ge "$2" ]; }
rapor_once=$(grep -c ' /api/Rapor/Fatura$' "$E2E_WORK/requests.log")

step "open Fatura Raporu from the drawer"
# The group is closed unless a path left it open: Space on it then closes it, so open it again.
tab_to "Raporlar"
keys space
if ! tab_until "^[A-Za-z]+ [^ ]*@[^ ]* Fatura Raporu\$" 12; then
  tab_to "Raporlar"
  keys space
  tab_to "Fatura Raporu"
fi
keys space
until_true rapor_istekleri /api/Rapor/Fatura $((rapor_once + 1)) || fail "the report was not asked for"
wait_focus "^QLineEdit raporArama@"

step "a quick range asks for the report again"
tab_to "Bu yıl"
keys space
until_true rapor_istekleri /api/Rapor/Fatura $((rapor_once + 2)) || fail "the range did not ask again"

step "sort by a column from the header"
tab_until "^RaporTabloBasligi raporTabloBasligi@" || fail "Tab never reached the table's header"
# "Kâr": the sixth column, largest first.
keys Right Right Right Right Right space

step "a row opens its invoice"
tab_until "^[A-Za-z]+ raporTabloListesi@" || fail "Tab never reached the report's rows"
if grep -aq FaturaOlustur "$BIN/data/app.so"; then
  keys Home Return
  wait_request /api/Fatura/FaturaGetirID
  tab_until "^QToolButton geri@" || fail "Tab never reached the invoice editor's back arrow"
  keys space
  # The report loads again once the editor is closed; should the editor ask about changes
  # first, its leave button answers.
  rapor_geri_dondu() { rapor_istekleri /api/Rapor/Fatura $((rapor_once + 3)) || focus_matches "onayla"; }
  until_true rapor_geri_dondu || fail "the invoice editor did not close"
  if ! rapor_istekleri /api/Rapor/Fatura $((rapor_once + 3)); then
    keys Return
    until_true rapor_istekleri /api/Rapor/Fatura $((rapor_once + 3)) || fail "the report did not load again after the editor"
  fi
fi

step "the section's spreadsheet through the save dialog"
tab_until "^QPushButton raporExcel@" || fail "Tab never reached the export button"
keys space
wait_focus "fileNameEdit"
type_text "$E2E_WORK/fatura-raporu.xlsx"
keys Return
until_true test -s "$E2E_WORK/fatura-raporu.xlsx" || fail "the spreadsheet was not saved"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
