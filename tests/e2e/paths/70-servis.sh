# Service: the record list from the drawer, the board chosen, a card moved to the next status
# from the keyboard (Space, Right, Enter), the record opened with Enter, its photos opened and a
# picture chosen in the file dialog and uploaded, then back to the table and the sessions page.

step "open Servis Kayıtları from the drawer"
open_page Servis "Servis Kayıtları"
wait_request /api/Servis/ServisKayitlari

wait_focus "^QLineEdit arama@"

servis_listeleri() { grep -c " /api/Servis/ServisKayitlari\$" "$E2E_WORK/requests.log"; }
step "the board, a card moved to the next column from the keyboard"
# The switch is one stop of Tab; the arrows choose its segment, as with radio buttons.
tab_until "^QPushButton gorunumTablo@" 40 || fail "Tab never reached the view switch"
keys Right
wait_focus "^QPushButton gorunumPano@"
tab_until "^PanoListesi " || fail "Tab never reached a board column"
onceki=$(servis_listeleri)
keys space Right Return
wait_request /api/Servis/ServisKaydiEkleGuncelle
servis_yenilendi() { [ "$(servis_listeleri)" -gt "$onceki" ]; }
until_true servis_yenilendi || fail "the board was not loaded again after the move"
wait_focus "^PanoListesi "

step "the moved record opened with Enter, its photos"
keys Return
wait_request /api/Servis/ServisDetaylari
tab_until "^QToolButton gorseller@" || fail "Tab never reached the photos button"
keys space
wait_request "/api/NoAuth/DosyaListele/[0-9]*"

step "a picture chosen in the file dialog and uploaded"
gorsel="$E2E_WORK/servis-gorsel.png"
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\10\2\0\0\0\x90wS\xde\0\0\0\fIDATx\x9cc\xf8\xcf\xc0\0\0\3\1\1\0\xc9\xfe\x92\xef\0\0\0\0IEND\xaeB`\x82' >"$gorsel"
tab_to "Görsel Ekle"
keys space
keys Down Down Return
wait_focus "^QLineEdit fileNameEdit@"
type_text "$gorsel"
keys Return
tab_to "Yükle"
keys space
wait_request "/api/NoAuth/DosyaYukle/[0-9]*"

step "photos and record closed with Escape, the table again"
keys Escape
wait_focus "^QToolButton gorseller@"
keys Escape
# The list loads again in place when the record closes; the keyboard is back on the board's
# card, and the view switch lies before the columns.
wait_focus "^PanoListesi "
tab_until "^QPushButton gorunumPano@" 20 shift+Tab || fail "Shift+Tab never reached the view switch"
keys Left
wait_focus "^QPushButton gorunumTablo@"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
