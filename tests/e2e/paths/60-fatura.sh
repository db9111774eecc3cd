# Invoices: "Satış Faturası" from the drawer; the account picked in its picker, a dollar-priced
# stock and a lira one added through the stock picker, all with the keyboard; the invoice saved
# once, then found in "Fatura Listesi"; then back to the sessions page.
fatura_kayitlari() { grep -c " /api/Fatura/FaturaEkleGuncelle\$" "$E2E_WORK/requests.log"; }
stok_aramalari() { grep -c " /api/Stok/StokListesi\$" "$E2E_WORK/requests.log"; }

step "open Satış Faturası from the drawer"
open_page Fatura "Satış Faturası"
wait_request /api/Kur/Usd
wait_focus "^QPushButton cari@"

step "pick the account in the account picker"
keys space
wait_request /api/Cari/CariListesi
wait_focus "^QLineEdit arama@"
type_text "Ege"
keys Return
tab_until "^ListeKartListesi [^ ]*@" 20 || fail "Tab never reached the account list"
keys Return
wait_focus "^QPushButton cari@"

# One stock through the picker: its search typed in the editor, the first card ticked with Enter, "Seç".
stok_ekle() {
  tab_until "^QLineEdit stokArama@" 20 || fail "Tab never reached the stock search"
  local onceki
  onceki=$(stok_aramalari)
  type_text "$1"
  keys Return
  stok_arandi() { [ "$(stok_aramalari)" -gt "$onceki" ]; }
  until_true stok_arandi || fail "Enter in the stock search opened no stock picker"
  tab_until "^ListeKartListesi [^ ]*@" 20 || fail "Tab never reached the stock list"
  keys Return
  tab_until "^QPushButton sec@" 20 || fail "Tab never reached \"Seç\""
  keys space
  wait_focus "^QLineEdit stokArama@"
}
step "add a dollar-priced stock"
stok_ekle "Mouse"
step "add a lira-priced stock"
stok_ekle "Ampul"

step "save the invoice once"
onceki_kayit=$(fatura_kayitlari)
tab_to "Kaydet"
keys space
kaydedildi() { [ "$(fatura_kayitlari)" -eq $((onceki_kayit + 1)) ]; }
until_true kaydedildi || fail "the invoice was not saved once"
wait_focus "^QPushButton cari@"

step "the saved invoice in Fatura Listesi"
onceki_liste=$(grep -c " /api/Fatura/FaturaListesi\$" "$E2E_WORK/requests.log")
open_page Fatura "Fatura Listesi"
liste_geldi() { [ "$(grep -c " /api/Fatura/FaturaListesi\$" "$E2E_WORK/requests.log")" -gt "$onceki_liste" ]; }
until_true liste_geldi || fail "Fatura Listesi asked for no invoices"
tab_until "^ListeKartListesi liste@listeKabi" || fail "Tab never reached the invoice list"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
