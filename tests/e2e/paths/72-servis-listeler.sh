# Lists whose rows open a dialog, by the keys: the service record table reached by Tab, a record
# opened with Enter and closed with Escape, the keyboard back on its row once the table loaded
# again; the same with a service status, and with a quote of the quote report.

step "Servis Kayıtları: the table reached by Tab, a record opened with Enter"
n=$(request_count /api/Servis/ServisKayitlari)
open_page Servis "Servis Kayıtları"
wait_requests /api/Servis/ServisKayitlari $((n + 1))
wait_focus "^QLineEdit arama@"
tab_until "^TableWidget tablo@" 20 || fail "Tab never reached the record table"
keys Down Down
n=$(request_count /api/Servis/ServisKayitlari)
keys Return
wait_request /api/Servis/ServisDetaylari
wait_focus "^QLineEdit arama@servisKayitDetaylari"

step "the record closed with Escape: the table loads again, the keyboard on the row"
keys Escape
wait_requests /api/Servis/ServisKayitlari $((n + 1))
wait_focus "^TableWidget tablo@"

step "Servis Durumları: a status opened with Enter, closed with Escape"
n=$(request_count /api/Durum/DurumListesi)
tab_to "Servis Durumları"
keys space
wait_requests /api/Durum/DurumListesi $((n + 1))
wait_focus "^QLineEdit arama@durumlar"
tab_until "^ListeKartListesi liste@" 20 || fail "Tab never reached the statuses"
keys Down
n=$(request_count /api/Durum/DurumListesi)
keys Return
wait_focus "^QLineEdit [^ ]*@durumYonetim|durumAdi"
keys Escape
wait_requests /api/Durum/DurumListesi $((n + 1))
wait_focus "^ListeKartListesi liste@"

step "Teklif Raporu: a quote opened with Enter, left with Escape"
n=$(request_count /api/TeklifRapor/Ozet)
open_page Teklifler "Teklif Raporu"
wait_requests /api/TeklifRapor/Ozet $((n + 1))
tab_until "^ListeKartListesi raporListesi@" 40 || fail "Tab never reached the report's quotes"
keys Down Down
n=$(request_count /api/TeklifRapor/Ozet)
keys Return
wait_request /api/Teklif/TeklifGetirId
wait_focus "@musteriKutusu$"
keys Escape
# Leaving the editor asks first, starting on "Hayır"; "Evet" is the button before it.
wait_focus "^QPushButton hayir@alert"
keys shift+Tab
wait_focus "^QPushButton evet@alert"
keys Return
wait_requests /api/TeklifRapor/Ozet $((n + 1))
wait_focus "^ListeKartListesi raporListesi@"

step "back to Aktif Oturumlar"
tab_to "Aktif Oturumlar"
keys space
wait_request /api/Oturum/Listele
