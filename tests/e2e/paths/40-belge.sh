# Documents: an account's statement from the drawer, its PDF in the preview (converted by the
# sample server), the preview closed with Escape, then back to the sessions page.
odakta_kadar_tab() {  # Tab until the keyboard is on a widget matching $1
  local i
  for i in $(seq 80); do
    focus_matches "$1" && return 0
    keys Tab
    sleep 0.03
  done
  return 1
}

step "open Cari Ekstre from the drawer"
if ! odakta_kadar_tab "^[A-Za-z]+ [^ ]*@[^ ]* Cari Ekstre\$"; then
  tab_to Cari
  keys space
  tab_to "Cari Ekstre"
fi
keys space
sleep 0.3
odakta_kadar_tab "^QPushButton cariSec@" || fail "Tab never reached \"Cari Seç\" of the statement"

step "pick the account in the picker with Enter"
keys Return
wait_focus "^QLineEdit [^ ]*@arama$"
type_text "Ege"
keys Return
odakta_kadar_tab "^[A-Za-z]+ cariListesi@" || fail "Tab never reached the account list of the picker"
keys Return
wait_request /api/CariHareket/Ekstre

step "the statement as PDF in the preview, closed with Escape"
odakta_kadar_tab "^QToolButton pdf@" || fail "Tab never reached the statement's PDF button"
keys space
wait_request /api/NoAuth/PdfOlustur
# The preview opens once the PDF is back; an Escape before that would leave it open.
wait_focus "^QPushButton tasarim[0-9]+@"
keys Escape

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
