# Documents: an account's statement from the drawer, its PDF in the preview (converted by the
# sample server), the preview closed with Escape, then back to the sessions page.

step "open Cari Ekstre from the drawer"
open_page Cari "Cari Ekstre"
wait_focus "^QPushButton cariSec@bos Cari Seç\$"

step "pick the account in the picker with Enter"
keys Return
wait_focus "^QLineEdit arama@cariler$"
type_text "Ege"
keys Return
tab_until "^[A-Za-z]+ cariListesi@" || fail "Tab never reached the account list of the picker"
keys Return
wait_request /api/CariHareket/Ekstre

step "the statement as PDF in the preview, closed with Escape"
tab_until "^QToolButton pdf@" || fail "Tab never reached the statement's PDF button"
keys space
wait_request /api/NoAuth/PdfOlustur
# The preview opens once the PDF is back, its chosen design chip taking the keyboard; an Escape
# before that reaches no dialog and leaves the preview open for the next path.
wait_focus "^QPushButton tasarim[0-9]+@"
keys Escape

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
