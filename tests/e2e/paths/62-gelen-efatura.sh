# Incoming e-invoices: "Gelen e-Fatura" from the drawer; the first card's row menu by the menu
# key, "Kabul" chosen with the arrows, its question answered "Evet" (it starts on "Hayır"), the
# answer sent and the list loaded again; then back to the sessions page.
gelen_listeler() { grep -c " /api/EFatura/GelenListe\$" "$E2E_WORK/requests.log"; }

step "open Gelen e-Fatura from the drawer"
onceki_gelen=$(gelen_listeler)
open_page Fatura "Gelen e-Fatura"
gelen_geldi() { [ "$(gelen_listeler)" -gt "$onceki_gelen" ]; }
until_true gelen_geldi || fail "Gelen e-Fatura asked for no invoices"
tab_until "^ListeKartListesi liste@listeKabi" || fail "Tab never reached the incoming invoices"

step "accept the first one from its row menu"
# The menu opens on the key itself and takes the keys after it (a popup leaves no focus line);
# its entries are the card's buttons in their order: "PDF", "Alışa Aktar", "Kabul", "Red".
keys Menu Down Down Down Return
wait_focus "^QPushButton hayir@alert"
keys shift+Tab
wait_focus "^QPushButton evet@alert"
yuklenen=$(gelen_listeler)
keys Return
wait_request /api/EFatura/GelenYanitla
wait_requests /api/EFatura/GelenListe $((yuklenen + 1))

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
