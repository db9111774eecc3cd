# Administration: a new user with module rights made in the user list (its role chosen in the
# permission editor), then signing in as that user, whose drawer holds only those modules, and
# back in as the first user on the sessions page.
odak_satiri() { wc -l <"$E2E_WORK/focus.log"; }
# Requests of one path so far, so the counts below hold whatever earlier paths asked.
istek_sayisi() { grep -c " $1\$" "$E2E_WORK/requests.log"; }
# Shift+Tab until the focus is on the control with this text (at most $2 steps, 40 by default):
# the permission editor's "Tamam" closes its tab ring, a few steps back from the role chips
# instead of through every module card.
geri_tab_to() {
  local i once j
  for i in $(seq "${2:-40}"); do
    focus_matches "^[A-Za-z]+ [^ ]*@[^ ]* $1\$" && return 0
    once=$(odak_satiri)
    keys shift+Tab
    for j in $(seq 50); do
      [ "$(odak_satiri)" -gt "$once" ] && break
      sleep 0.01
    done
  done
  focus_matches "^[A-Za-z]+ [^ ]*@[^ ]* $1\$"
}
liste_once=$(istek_sayisi /api/Kullanici/KullaniciListesi)
giris_once=$(istek_sayisi /api/noauth/girisyap)
# The home page has taken the keyboard since focus line $1 (a user without the summary's
# modules asks for no summary, so the page itself is what shows the sign-in is through).
anasayfa_acildi() { tail -n +"$(($1 + 1))" "$E2E_WORK/focus.log" | grep -q "^Dashboard dashboard@govde$"; }

step "open Kullanıcılar from the drawer"
# "Kullanıcılar" is a few entries above "Aktif Oturumlar" in the open settings group.
if geri_tab_to "Kullanıcılar" 10; then keys space; else open_page Ayarlar "Kullanıcılar"; fi
wait_request /api/Kullanici/KullaniciListesi

step "a new user: name, user name and password typed into the editor"
tab_until "^QPushButton yeniKullanici@" || fail "Tab never reached the add button"
keys space
wait_focus "^QLineEdit [^ ]*@adiSoyadi$"
type_text "Gezgin Deneme"
keys Tab
wait_focus "^QLineEdit [^ ]*@kullaniciAdi$"
type_text "gezgin"
keys Tab
wait_focus "^QLineEdit [^ ]*@kullaniciSifre$"
type_text "gezgin1"

step "the stock role in the permission editor, taken with Tamam"
tab_until "^QToolButton yetkiler@" || fail "Tab never reached the permissions button"
keys space
tab_to "Depo"
keys space
geri_tab_to "Tamam" || fail "Shift+Tab never reached \"Tamam\""
keys space
wait_focus "^QToolButton yetkiler@"

step "the user saved"
tab_to "Kaydet"
keys space
wait_request /api/Kullanici/KullaniciEkleGuncelle
liste_yeniden() { [ "$(istek_sayisi /api/Kullanici/KullaniciListesi)" -ge $((liste_once + 2)) ]; }
until_true liste_yeniden || fail "the users were not loaded again after the save"

step "sign out and in as the new user"
tab_to "Çıkış Yap"
keys space
wait_request /api/noauth/cikisyap
wait_focus "^QLineEdit [^ ]*@kullaniciSifre$"
keys shift+Tab
wait_focus "^QLineEdit [^ ]*@kullaniciAdi$"
keys ctrl+a
type_text "gezgin"
keys Tab
type_text "gezgin1"
giris_oncesi=$(odak_satiri)
keys Return
yeni_giris() { [ "$(istek_sayisi /api/noauth/girisyap)" -ge $((giris_once + 1)) ]; }
until_true yeni_giris || fail "no second sign-in"
until_true anasayfa_acildi "$giris_oncesi" || fail "the new user's home page did not open"

step "the dashboard and the drawer hold only the modules of the role"
tab_until "grupBaslik_teklif@" || fail "Tab never reached the drawer's last group"
gorulen=$(tail -n +"$((giris_oncesi + 1))" "$E2E_WORK/focus.log")
for modul in cari stok fatura teklif; do
  grep -q "grupBaslik_$modul@" <<<"$gorulen" || fail "the drawer has no group \"$modul\""
done
for modul in kasa servis rapor ayarlar; do
  grep -q "grupBaslik_$modul@" <<<"$gorulen" && fail "the drawer shows the group \"$modul\""
done
for kart in Cari Stok Fatura Teklifler; do
  grep -q "modulBaslik@modul_$kart " <<<"$gorulen" || fail "the dashboard has no module card \"$kart\""
done
grep -qE "modulBaslik@modul_(Kasa|Servis|Raporlar|Ayarlar) " <<<"$gorulen" && fail "the dashboard shows a module the role does not have"
tab_to "Çıkış Yap"

step "sign out and in again as the first user, on Aktif Oturumlar"
keys space
wait_focus "^QLineEdit [^ ]*@kullaniciSifre$"
keys shift+Tab
wait_focus "^QLineEdit [^ ]*@kullaniciAdi$"
keys ctrl+a
type_text "admin"
keys Tab
type_text "admin123"
giris_oncesi=$(odak_satiri)
keys Return
ucuncu_giris() { [ "$(istek_sayisi /api/noauth/girisyap)" -ge $((giris_once + 2)) ]; }
until_true ucuncu_giris || fail "no sign-in as the first user"
until_true anasayfa_acildi "$giris_oncesi" || fail "the first user's home page did not open"
oturum_listeleri=$(istek_sayisi /api/Oturum/Listele)
# A fresh sign-in shows the drawer's groups closed, as at the start of the run; the settings
# group is the drawer's last, a few steps back from the home page.
geri_tab_to Ayarlar 12 || tab_to Ayarlar
keys space
tab_to "Aktif Oturumlar"
keys space
oturumlar_acildi() { [ "$(istek_sayisi /api/Oturum/Listele)" -gt "$oturum_listeleri" ]; }
until_true oturumlar_acildi || fail "Aktif Oturumlar did not load"
