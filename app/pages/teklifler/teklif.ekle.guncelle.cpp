#include "pages/teklifler/teklif.ekle.guncelle.h"

#include "library/classes/dairesel.gosterge.h"
#include "library/classes/islemler.h"
#include "library/classes/json.h"
#include "library/classes/localstorage.h"
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/showdialogs.h"
#include "library/classes/tutar.okuma.h"
#include "library/classes/yetkiler.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/textbox.widget.h"
#include "pages/teklifler/teklif.hesap.h"
#include "pages/teklifler/teklif.kalem.dialog.h"
#include "pages/teklifler/teklif.kalem.modeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace TeklifHesap;

constexpr int mobilGenislik = 770;
constexpr int panelGenisligi = 360;
const QColor acikYesil(0xA5, 0xD6, 0xA7);

QString yerel(const char* anahtar)
{
    return LocalStorage::instance().getString(QString::fromLatin1(anahtar)).value_or(QString());
}

QLabel* teklifEtiketi(const QString& metin, Tema::MetinRolu rol, QWidget* ust = nullptr)
{
    auto* l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    Tema::uygula(l, rol);
    return l;
}

// Sent on its own: the page may close before the answer comes.
Kit::Gorev ayarGonder(QString anahtar, QString deger)
{
    AyarServis::Ayarlar a;
    a.insert(anahtar, deger);
    co_await AyarServis().kaydet(std::move(a), false);
}

QIcon tIkon(const QString& ad, const QColor& renk = Tema::Palet::ikincil, int boy = 20)
{
    return Ikon::icon(ad, renk, boy);
}

}  // namespace

TeklifEkleGuncelle::TeklifEkleGuncelle(std::optional<EntTeklif> teklif, bool teklifKopyalama, QWidget* parent)
    : SayfaTabani(QString(), parent), yazar_(Yetkiler::yazar(u"teklif")), verilen_(std::move(teklif)), kopya_(teklifKopyalama)
{
    setObjectName(QStringLiteral("teklifEkleGuncelle"));
    teklif_.dovizTuru = 2;
    govdeKur();
    panel_ = ekBilgilerKur();

    const bool mevcut = verilen_ && verilen_->id.value_or(0) >= 1;
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        // Nothing to save or print while the quote is not on the page (loading, or its load failed).
        kaydet_->setVisible(d == Durum::Icerik && yazar_);
        if (d == Durum::Hata) durumGoster(Durum::Hata, QStringLiteral("Teklif yüklenemedi."));
        for (QWidget* w : {static_cast<QWidget*>(ekBilgilerButonu_), static_cast<QWidget*>(onay_), static_cast<QWidget*>(yazdirButonu_)})
            w->setEnabled(d == Durum::Icerik);
        // A loaded quote takes the keyboard when it was left on the route around it while loading:
        // there Escape would close the page past the leave question.
        if (d == Durum::Icerik) {
            QWidget* f = QApplication::focusWidget();
            if (!f || f == this || f->isAncestorOf(this))
                if (QWidget* ilk = ilkOdak(); ilk && ilk->isVisible()) ilk->setFocus(Qt::OtherFocusReason);
        }
    });
    if (mevcut) {
        const qint64 id = *verilen_->id;
        const qint64 musteriId = verilen_->musteriId.value_or(0);
        SayfaTabani::yukleyici([id, musteriId, kopya = kopya_] { return yukle(id, musteriId, kopya); },
                               [this](Yuklenen y) { return yuklendi(std::move(y)); });
        // Nothing on the page reloads the quote (see yenile).
        if (yenileButonu()) yenileButonu()->hide();
    } else {
        yeniTeklifHazirla();
        goster();
        durumGoster(Durum::Icerik);
        kurGetirIs(false);
    }
    fiyatListeleriniYukle();
    if (!yazar_) saltOkunurKur();
}

void TeklifEkleGuncelle::saltOkunurKur()
{
    kaydet_->hide();
    onay_->hide();
    model_->setDuzenlenebilir(false);
    for (QWidget* w : std::initializer_list<QWidget*>{musteriAlani_, doviz_, kur_, arama_, findChild<QPushButton*>(QStringLiteral("bosKalem"))})
        if (w) w->setEnabled(false);
    liste_->setToolTip(QString());
    // The panel's fields are shown, not changed; "Tamam" still closes it.
    for (QWidget* w : panel_->findChildren<QWidget*>()) {
        if (w->objectName() == QLatin1String("panelTamam")) continue;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<TextBoxWidget*>(w)) w->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Filling the page

void TeklifEkleGuncelle::yeniTeklifHazirla()
{
    teklif_.kdvAlanlariGozuksun = true;
    if (!teklif_.eklemeTarihi) teklif_.eklemeTarihi = Tarih(QDateTime::currentDateTime());
    const QString kur = yerel(Anahtar::sonUsdKur);
    if (!kur.isEmpty()) {
        bool ok = false;
        const double d = kur.toDouble(&ok);
        if (ok) teklif_.dovizKuru = d;
        kurMetni_.setText(ok ? Tutar::yaz(d) : kur);
    }
    if (!teklif_.fisAciklama) teklif_.fisAciklama = yerel(Anahtar::varsayilanSartlar);
}

QCoro::Task<TeklifEkleGuncelle::Yuklenen> TeklifEkleGuncelle::yukle(qint64 id, qint64 musteriId, bool kopya)
{
    Yuklenen y;
    TeklifServis servis;
    y.teklif = co_await servis.getirID(id);
    y.detaylar = co_await servis.detaylariGetir(id);
    if (!kopya && y.teklif.id) {
        y.cari = co_await CariServis().cariGetirID(musteriId);
        y.cariYuklendi = true;
    }
    co_return y;
}

SayfaTabani::Durum TeklifEkleGuncelle::yuklendi(Yuklenen y)
{
    // A quote the server did not give back is not shown as a new one: saving it would add a
    // second quote instead of changing this one.
    if (!y.teklif.id) return Durum::Hata;
    // Lines that cannot be read are not shown as none: a save would drop them from the quote.
    if (y.detaylar.basarisiz()) {
        setHataMetni(y.detaylar.hata());
        return Durum::Hata;
    }
    teklif_ = std::move(y.teklif);
    detaylar_ = std::move(y.detaylar);
    siraya(detaylar_);
    if (!kopya_) {
        cari_ = std::move(y.cari);
        seciliListeId_ = cari_.fiyatListeId.value_or(0) >= 1 ? cari_.fiyatListeId : std::nullopt;
        if ((!cari_.unvan || cari_.unvan->isEmpty()) && !teklif_.musteriAdi.value_or(QString()).isEmpty()) cari_.unvan = teklif_.musteriAdi;
    }
    kurMetni_.setText(Tutar::yaz(teklif_.dovizKuru.value_or(0)));
    if (kopya_) {
        kopyala(teklif_, detaylar_, QDateTime::currentDateTime());
        if (teklif_.dovizTuru == 2) {
            // The fresh rate, then the totals at it ("TL Toplam" at the copy's own rate).
            dovizSecildi(2);
        } else {
            teklif_.dovizKuru = 1.0;
            kurMetni_.setText(Tutar::yaz(1.0));
        }
    }
    detayListele();
    return Durum::Icerik;
}

Kit::Gorev TeklifEkleGuncelle::fiyatListeleriniYukle()
{
    const ListeYaniti<EntFiyatListesi> l = co_await FiyatListesiServis().listele();
    if (l.basarisiz()) bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Fiyat listeleri alınamadı.\n") + l.hata());
    fiyatListeleri_.clear();
    for (const EntFiyatListesi& x : l)
        if (x.aktif) fiyatListeleri_.append(x);
    ayarlariGoster();
}

// ---------------------------------------------------------------------------------------------
// Rate, currency, price list

Kit::Is<void> TeklifEkleGuncelle::fetchUsdKur(bool tazele)
{
    kurYukleniyor_ = true;
    ayarlariGoster();
    const int yazim = kurYazimi_;
    const UsdKur k = co_await KurServis::usd(tazele);
    bool uygulandi = false;
    // A rate typed while the request ran stays: only the button asks to replace it.
    if (k.kur && *k.kur > 0 && k.tarih && (tazele || yazim == kurYazimi_)) {
        teklif_.dovizKuru = *k.kur;
        kurMetni_.setText(Tutar::yaz(*k.kur));
        uygulandi = true;
        if (tazele)
            bildir(Tema::Palet::basariZemin,
                   QStringLiteral("TCMB %1 efektif satış kuru: %2 ₺").arg(*k.tarih, Islemler::fiyatFormat(*k.kur)));
    }
    if (!uygulandi && tazele) bildir(Tema::Palet::uyariZemin, QStringLiteral("Güncel kur alınamadı; kuru elle girebilirsiniz."));
    kurYukleniyor_ = false;
    ayarlariGoster();
}

Kit::Gorev TeklifEkleGuncelle::guncelKurGetir()
{
    if (!yazar_) co_return;
    co_await fetchUsdKur(true);
    detayListele();
}

void TeklifEkleGuncelle::kurKutusuBirakildi(const QString& metin)
{
    teklif_.dovizKuru = kurOku(metin);
    detayListele();
}

Kit::Gorev TeklifEkleGuncelle::dovizSecildi(int kod)
{
    if (!yazar_) co_return;
    teklif_.dovizTuru = kod == 2 ? 2 : (kod > 0 ? kod : 1);
    if (kod == 1) {
        teklif_.dovizKuru = 1.0;
        kurMetni_.setText(Tutar::yaz(1.0));
    } else {
        co_await fetchUsdKur(false);
    }
    detayListele();
}

Kit::Gorev TeklifEkleGuncelle::fiyatListesiSecildi(std::optional<qint64> id)
{
    if (!yazar_) co_return;
    seciliListeId_ = id;
    ayarlariGoster();
    if (id && !detaylar_.isEmpty()) {
        QList<int> hepsi;
        for (int i = 0; i < detaylar_.size(); ++i) hepsi.append(i);
        co_await listeFiyatUygula(hepsi, true);
    }
}

Kit::Is<void> TeklifEkleGuncelle::listeFiyatUygula(QList<int> indeksler, bool sor)
{
    if (!seciliListeId_ || *seciliListeId_ < 1 || indeksler.isEmpty()) co_return;
    QList<EntTeklifDetay> secilen;
    for (int i : indeksler)
        if (i >= 0 && i < detaylar_.size()) secilen.append(detaylar_.at(i));
    const FiyatBulSonuc bulunan = co_await FiyatListesiServis().fiyatBul(*seciliListeId_, stokIdleri(secilen));
    const ListeUygulama u = listeDegerlendir(detaylar_, indeksler, bulunan, teklif_);
    if (u.durum == ListeUygulama::Durum::Eslesmedi) {
        if (sor) bildir(Tema::Palet::uyariZemin, u.uyari.metin);
        co_return;
    }
    if (u.durum == ListeUygulama::Durum::KurYok) {
        bildir(Tema::Palet::uyariZemin, u.uyari.metin);
        co_return;
    }
    if (sor) {
        QList<SecimButonu> b{{QStringLiteral("Hayır"), QStringLiteral("hayir"), SecimButonu::Tur::Metin},
                             {QStringLiteral("Güncelle"), QStringLiteral("guncelle"), SecimButonu::Tur::Dolu}};
        const std::optional<int> cevap = co_await ShowDialogs::instance().showSecim(QStringLiteral("Fiyat listesi"), u.soru, b);
        if (cevap != 1) co_return;
    }
    const Bildirim not_ = listeUygula(detaylar_, u, bulunan);
    detayListele();
    bildir(Tema::Palet::birincil, not_.metin);
}

// ---------------------------------------------------------------------------------------------
// Lines

void TeklifEkleGuncelle::detayListele()
{
    hesapla(teklif_, detaylar_);
    goster();
}

Kit::Gorev TeklifEkleGuncelle::stokAra()
{
    if (!yazar_) co_return;
    if (!SayfaBaglantilari::stokSec) co_return;
    const std::optional<QList<EntStok>> secilen = co_await SayfaBaglantilari::stokSec(aramaMetni_.text());
    aramaMetni_.clear();
    if (!secilen || secilen->isEmpty()) co_return;
    const StokEkleme e = stokSatirlari(*secilen, teklif_);
    QList<int> yeniler;
    for (const EntTeklifDetay& d : e.satirlar) {
        yeniler.append(int(detaylar_.size()));
        detaylar_.append(d);
    }
    detayListele();
    if (const std::optional<Bildirim> b = stokEklemeNotu(e, teklif_))
        bildir(b->uyari ? Tema::Palet::uyariZemin : Tema::Palet::birincil, b->metin);
    co_await listeFiyatUygula(yeniler, false);
}

Kit::Gorev TeklifEkleGuncelle::musteriSec()
{
    if (!yazar_) co_return;
    if (!SayfaBaglantilari::cariSec) co_return;
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    if (!c) co_return;
    cari_ = *c;
    teklif_.musteriId = c->id.value_or(0);
    seciliListeId_ = c->fiyatListeId.value_or(0) >= 1 ? c->fiyatListeId : std::nullopt;
    goster();
    if (c->dovizTuru == 2 && teklif_.dovizTuru != 2) {
        teklif_.dovizTuru = 2;
        co_await fetchUsdKur(false);
        detayListele();
        bildir(Tema::Palet::birincil, QStringLiteral("Dolar carisi: teklif Dolar'a alındı (kur %1).").arg(kurMetni_.text()));
    }
    if (!detaylar_.isEmpty() && seciliListeId_) {
        QList<int> hepsi;
        for (int i = 0; i < detaylar_.size(); ++i) hepsi.append(i);
        co_await listeFiyatUygula(hepsi, true);
    }
}

Kit::Gorev TeklifEkleGuncelle::kalemDuzenle(int index)
{
    if (!yazar_) co_return;
    if (index < 0 || index >= detaylar_.size()) co_return;
    const std::optional<EntTeklifDetay> d = co_await TeklifKalemDialog::ac(detaylar_.at(index));
    if (d) satiriGuncelle(index, *d);
}

void TeklifEkleGuncelle::satiriGuncelle(int index, EntTeklifDetay d)
{
    if (index < 0 || index >= detaylar_.size()) return;
    detaylar_[index] = std::move(d);
    detayListele();
}

Kit::Gorev TeklifEkleGuncelle::bosKalemEkle()
{
    if (!yazar_) co_return;
    EntTeklifDetay d;
    d.id = 0;
    d.stokMiktar = 1.0;
    d.stokBirimFiyat = 0.0;
    d.stokSatirToplam = 0.0;
    d.teklifId = teklif_.id.value_or(0);
    detaylar_.append(d);
    detayListele();
    kalemDuzenle(int(detaylar_.size()) - 1);
    co_return;
}

Kit::Gorev TeklifEkleGuncelle::satirSil(int index)
{
    if (!yazar_) co_return;
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(
        QStringLiteral("Seçilen satırı silmek istediğinize emin misiniz?"), QStringLiteral("Uyarı"), true);
    if (evet != true || index < 0 || index >= detaylar_.size()) co_return;
    detaylar_.removeAt(index);
    detayListele();
}

void TeklifEkleGuncelle::tasi(int eski, int yeni)
{
    if (!yazar_) return;
    TeklifHesap::tasi(detaylar_, eski, yeni);
    detayListele();
}

// ---------------------------------------------------------------------------------------------
// Saving, printing, leaving

Kit::Gorev TeklifEkleGuncelle::kaydet()
{
    if (!yazar_ || kaydediyor_ || durum() != Durum::Icerik) co_return;
    // The rate box may still hold the keyboard with a rate not yet taken.
    if (kur_->editor()->hasFocus()) kurKutusuBirakildi(kurMetni_.text());
    const QString eksik = eksikler(cari_, detaylar_);
    if (!eksik.isEmpty()) {
        co_await ShowDialogs::instance().showAlert(eksik, QStringLiteral("Uyarı"));
        co_return;
    }
    teklif_.tlToplam = teklif_.genelToplam.value_or(0) * teklif_.dovizKuru.value_or(1);
    teklif_.musteriAdi = cari_.unvan;
    kaydediyor_ = true;
    kaydet_->setEnabled(false);
    const bool tamam = co_await TeklifServis().ekleGuncelle(teklif_, detaylar_, cari_);
    kaydediyor_ = false;
    kaydet_->setEnabled(true);
    if (!tamam) co_return;
    kapaniyor_ = true;
    // A prefix typed with the panel still open goes with the save too.
    fisNoOnEkiniGonder();
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, QStringLiteral("Teklif başarıyla kaydedildi!"));
    kapat(true);
}

Kit::Gorev TeklifEkleGuncelle::yazdir()
{
    co_await YazdirmaIslemleri().yazdir(teklif_, detaylar_, cari_, false);
}

Kit::Is<bool> TeklifEkleGuncelle::ayrilmayiSor()
{
    // A reader has nothing to lose, and sends nothing on the way out.
    if (kapaniyor_ || !yazar_) co_return true;
    if (soruyor_ || kaydediyor_) co_return false;
    soruyor_ = true;
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(
        QStringLiteral("Fişi kaydetmediniz. Çıkış yapmak istiyor musunuz?"), QStringLiteral("Uyarı"), true);
    soruyor_ = false;
    if (evet != true) co_return false;
    kapaniyor_ = true;
    fisNoOnEkiniGonder();
    co_return true;
}

Kit::Gorev TeklifEkleGuncelle::ayril()
{
    if (soruyor_ || kapaniyor_) co_return;
    const bool evet = co_await ayrilmayiSor();
    if (evet) kapat();
}

QCoro::Task<bool> TeklifEkleGuncelle::kapanabilir()
{
    // The navigator closes the route (or the window) itself on true. A page gone meanwhile
    // holds nothing.
    const std::optional<bool> evet = co_await Kit::bekle(ayrilmayiSor());
    co_return evet.value_or(true);
}

void TeklifEkleGuncelle::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (ekBilgilerAcik()) ekBilgileriAc(false);
        else ayril();
        return;
    }
    if (event->matches(QKeySequence::Save)) {
        event->accept();
        kaydet();
        return;
    }
    SayfaTabani::keyPressEvent(event);
}

QWidget* TeklifEkleGuncelle::ilkOdak() const
{
    return musteriAlani_ ? musteriAlani_->editor() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Side panel

bool TeklifEkleGuncelle::ekBilgilerAcik() const
{
    return panel_ && panel_->isVisible();
}

void TeklifEkleGuncelle::ekBilgileriAc(bool ac)
{
    if (ac) {
        ekBilgileriGoster();
        panel_->setGeometry(width() - panelGenisligi, 0, panelGenisligi, height());
        panel_->show();
        panel_->raise();
        kaydet_->hide();  // the panel covers the page's bottom right
        if (QWidget* ilk = panel_->findChild<QPushButton*>(QStringLiteral("teklifTarihi"))) ilk->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool icindeydi = panel_->isAncestorOf(QApplication::focusWidget());
    panel_->hide();
    kaydet_->setVisible(durum() == Durum::Icerik && yazar_);
    fisNoOnEkiniGonder();
    if (icindeydi) ekBilgilerButonu_->setFocus(Qt::OtherFocusReason);
}

void TeklifEkleGuncelle::fisNoOnEkiniGonder()
{
    // The prefix is a company setting: kept on the server too, or the next sign-in's copy of the
    // settings would bring the old one back.
    const QString onEk = onEkMetni_.text();
    if (onEk == gonderilenOnEk_) return;
    gonderilenOnEk_ = onEk;
    ayarGonder(QString::fromLatin1(Anahtar::fisNoOnEk), onEk);
}

Kit::Gorev TeklifEkleGuncelle::tarihSec()
{
    if (!yazar_) co_return;
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDate bas = teklif_.eklemeTarihi && teklif_.eklemeTarihi->isValid() ? teklif_.eklemeTarihi->zaman.toLocalTime().date() : simdi.date();
    const TarihSeciciAyarlari ayar{.baslangic = bas, .ilk = QDate(2000, 1, 1), .son = QDate(2100, 1, 1), .yardim = QStringLiteral("Teklif Tarihi Seç")};
    const std::optional<QDate> gun = co_await ::tarihSec(ayar);
    if (!gun) co_return;
    teklif_.eklemeTarihi = Tarih(TeklifHesap::tarihSec(*gun, teklif_.eklemeTarihi, simdi));
    goster();
}

Kit::Gorev TeklifEkleGuncelle::varsayilanYap()
{
    if (!yazar_) co_return;
    const QString sartlar = teklif_.fisAciklama.value_or(QString());
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::varsayilanSartlar), sartlar);
    // A company setting: saved on the server as the settings page does, so that the next
    // sign-in keeps it.
    AyarServis::Ayarlar a;
    a.insert(QString::fromLatin1(Anahtar::varsayilanSartlar), sartlar);
    const bool sunucuda = co_await AyarServis().kaydet(std::move(a), true);
    if (sunucuda) bildir(Tema::Palet::basariZemin, QStringLiteral("Varsayılan şartlar kaydedildi"));
    else bildir(Tema::Palet::uyariZemin, QStringLiteral("Varsayılan şartlar yalnız bu cihazda kaydedildi"));
}

// ---------------------------------------------------------------------------------------------
// Building the page

void TeklifEkleGuncelle::govdeKur()
{
    // The top bar: back, title, the page's actions.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("teklifBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(4, 4, 8, 4);
    geri_ = new QPushButton(tIkon(QStringLiteral("arrow_back"), Qt::white, 24), QString(), bar);
    geri_->setObjectName(QStringLiteral("geri"));
    geri_->setToolTip(QStringLiteral("Geri"));
    geri_->setFlat(true);
    geri_->setIconSize(QSize(24, 24));
    geri_->setCursor(Qt::PointingHandCursor);
    connect(geri_, &QPushButton::clicked, this, [this] { ayril(); });
    baslik_ = teklifEtiketi(QStringLiteral("Teklif Oluştur"), Tema::MetinRolu::SayfaBasligi, bar);
    baslik_->setObjectName(QStringLiteral("baslik"));
    baslik_->setProperty("rol", QStringLiteral("appBarBaslik"));
    bl->addWidget(geri_);
    bl->addWidget(baslik_, 1);
    ekBilgilerButonu_ = eylemEkle(QStringLiteral("more_vert"), QStringLiteral("Ek Bilgiler"), QStringLiteral("ekBilgiler"));
    onay_ = eylemEkle(QStringLiteral("check_circle_outline"), QStringLiteral("Onayla"), QStringLiteral("onay"));
    yazdirButonu_ = eylemEkle(QStringLiteral("print"), QStringLiteral("Yazdır"), QStringLiteral("yazdir"));
    ekBilgilerButonu_->setIcon(tIkon(QStringLiteral("more_vert"), Qt::white, 24));
    yazdirButonu_->setIcon(tIkon(QStringLiteral("print"), Qt::white, 24));
    connect(ekBilgilerButonu_, &QToolButton::clicked, this, [this] { ekBilgileriAc(true); });
    connect(onay_, &QToolButton::clicked, this, [this] {
        teklif_.fisOnayDurum = teklif_.fisOnayDurum == 1 ? 2 : 1;
        goster();
    });
    connect(yazdirButonu_, &QToolButton::clicked, this, [this] { yazdir(); });
    bl->addWidget(eylemSatiri());
    ustDuzen()->addWidget(bar);

    auto* kolon = new QWidget;
    auto* kl = new QVBoxLayout(kolon);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(0);

    // Customer.
    musteriAlani_ = new TextBoxWidget({.labelText = QStringLiteral("Müşteri Ünvan"),
                                       .hintText = QStringLiteral("Müşteri seçmek için dokunun (listede + ile yeni cari ekleyebilirsiniz)"),
                                       .prefixIcon = tIkon(QStringLiteral("person")),
                                       .suffixIcon = [] {
                                           auto* l = new QLabel;
                                           l->setPixmap(Ikon::pixmap(QStringLiteral("search"), Tema::Palet::ikincil, 20));
                                           return l;
                                       }()});
    musteriAlani_->setObjectName(QStringLiteral("musteriKutusu"));
    musteriAlani_->lineEdit()->setReadOnly(true);
    musteriAlani_->lineEdit()->setCursor(Qt::PointingHandCursor);
    musteriAlani_->lineEdit()->installEventFilter(this);
    musteriOzeti_ = new QWidget;
    musteriOzeti_->setObjectName(QStringLiteral("musteriOzeti"));
    new AkisDuzeni(12, 6, musteriOzeti_);
    kl->addWidget(new FormBolum({.baslik = QStringLiteral("Müşteri"), .ikon = tIkon(QStringLiteral("person"), Tema::Palet::birincil)},
                                {musteriAlani_, musteriOzeti_}));

    // Currency, rate, price list.
    doviz_ = new NewDropdownWidget({QStringLiteral("2"), QStringLiteral("Dolar")},
                                   {{QStringLiteral("1"), QStringLiteral("TL")}, {QStringLiteral("2"), QStringLiteral("Dolar")}},
                                   [this](const SecenekModel& s) { dovizSecildi(s.kod.toInt()); });
    doviz_->setObjectName(QStringLiteral("dovizTuru"));
    auto* kurSag = new QWidget;
    kurSag->setFixedSize(32, 32);
    auto* ksl = new QHBoxLayout(kurSag);
    ksl->setContentsMargins(0, 0, 0, 0);
    ksl->setSpacing(0);
    kurButonu_ = new QToolButton(kurSag);
    kurButonu_->setObjectName(QStringLiteral("guncelKur"));
    kurButonu_->setToolTip(QStringLiteral("Güncel Kuru Getir"));
    kurButonu_->setIcon(tIkon(QStringLiteral("refresh"), Tema::Palet::birincil));
    kurButonu_->setAutoRaise(true);
    kurButonu_->setFixedSize(32, 32);
    kurButonu_->setCursor(Qt::PointingHandCursor);
    connect(kurButonu_, &QToolButton::clicked, this, [this] { guncelKurGetir(); });
    kurGostergesi_ = new DaireselGosterge(kurSag, 18);
    kurGostergesi_->setObjectName(QStringLiteral("kurGostergesi"));
    kurGostergesi_->hide();
    ksl->addWidget(kurButonu_);
    ksl->addWidget(kurGostergesi_);
    kur_ = new TextBoxWidget({.labelText = QStringLiteral("Döviz Kuru"),
                              .controller = &kurMetni_,
                              .prefixIcon = tIkon(QStringLiteral("currency_exchange")),
                              .suffixIcon = kurSag,
                              .selectAll = true,
                              .onChanged = [this](const QString&) { ++kurYazimi_; },
                              .onFocusChange = [this](const QString& t) { kurKutusuBirakildi(t); }});
    kur_->setObjectName(QStringLiteral("dovizKuru"));
    auto* ikiliKutu = new QWidget;
    ikili_ = new QBoxLayout(QBoxLayout::LeftToRight, ikiliKutu);
    ikili_->setContentsMargins(0, 0, 0, 0);
    ikili_->setSpacing(12);
    ikili_->addWidget(doviz_, 1);
    ikili_->addWidget(kur_, 1);
    auto* listeKutusu = new QWidget;
    listeKutusu->setObjectName(QStringLiteral("fiyatListesiKutusu"));
    auto* lkl = new QVBoxLayout(listeKutusu);
    lkl->setContentsMargins(0, 0, 0, 0);
    lkl->setSpacing(4);
    fiyatListesiNotu_ = teklifEtiketi(QString(), Tema::MetinRolu::Ikincil);
    fiyatListesiNotu_->setObjectName(QStringLiteral("fiyatListesiNotu"));
    lkl->addWidget(fiyatListesiNotu_);
    kl->addWidget(new FormBolum({.baslik = QStringLiteral("Teklif Ayarları"), .ikon = tIkon(QStringLiteral("settings"), Tema::Palet::birincil)},
                                {ikiliKutu, listeKutusu}));

    // Lines.
    arama_ = new TextBoxWidget({.controller = &aramaMetni_,
                                .aramaKutusu = true,
                                .onSubmit = [this](const QString&) { stokAra(); },
                                .aramaOnayla = [this] { stokAra(); },
                                .aramaIpucu = QStringLiteral("Stok arayıp ekleyin..")});
    arama_->setObjectName(QStringLiteral("stokArama"));
    auto* bos = new QPushButton(tIkon(QStringLiteral("add"), Tema::Palet::birincil), QStringLiteral("Boş kalem ekle"));
    bos->setObjectName(QStringLiteral("bosKalem"));
    bos->setProperty("rol", QStringLiteral("text"));
    bos->setCursor(Qt::PointingHandCursor);
    connect(bos, &QPushButton::clicked, this, [this] { bosKalemEkle(); });
    auto* bosSatir = new QWidget;
    auto* bsl = new QHBoxLayout(bosSatir);
    bsl->setContentsMargins(0, 0, 0, 0);
    bsl->addWidget(bos);
    bsl->addStretch(1);
    kalemYok_ = teklifEtiketi(QStringLiteral("Henüz kalem yok. Yukarıdan stok arayıp ekleyin."), Tema::MetinRolu::Bos);
    kalemYok_->setObjectName(QStringLiteral("kalemYok"));
    kalemYok_->setAlignment(Qt::AlignCenter);
    kalemYok_->setMinimumHeight(64);
    liste_ = new ListeKartListesi;
    liste_->setObjectName(QStringLiteral("kalemler"));
    model_ = new TeklifKalemModeli(liste_);
    liste_->setModel(model_);
    liste_->setUniformItemSizes(true);
    liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->installEventFilter(this);
    liste_->viewport()->installEventFilter(this);
    liste_->setToolTip(QStringLiteral("Satırı tutamağından sürükleyin ya da Alt+↑ / Alt+↓ ile taşıyın"));
    connect(liste_, &ListeKartListesi::kartTiklandi, this, [this](const QModelIndex& i) { kalemDuzenle(i.row()); });
    connect(liste_, &ListeKartListesi::sagOgeTiklandi, this, [this](const QModelIndex& i, const QString& eylem) {
        if (eylem == QLatin1String("duzenle")) kalemDuzenle(i.row());
        else if (eylem == QLatin1String("sil")) satirSil(i.row());
    });
    birakmaCizgisi_ = new QFrame(liste_->viewport());
    birakmaCizgisi_->setObjectName(QStringLiteral("birakmaYeri"));
    birakmaCizgisi_->setAttribute(Qt::WA_StyledBackground);
    birakmaCizgisi_->hide();
    kl->addWidget(new FormBolum({.baslik = QStringLiteral("Kalemler"), .ikon = tIkon(QStringLiteral("list"), Tema::Palet::birincil)},
                                {arama_, bosSatir, kalemYok_, liste_}));

    // Totals.
    QList<QWidget*> satirlar;
    const auto toplamSatiri = [&satirlar](const QString& ad, const QString& metin, bool vurgu) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        QLabel* e = teklifEtiketi(metin, vurgu ? Tema::MetinRolu::KartBasligi : Tema::MetinRolu::Govde);
        QLabel* d = teklifEtiketi(QString(), vurgu ? Tema::MetinRolu::KartBasligi : Tema::MetinRolu::Govde);
        d->setObjectName(ad);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (vurgu) {
            QFont f = Tema::yazi(d->font(), Tema::pikselBoyu(Tema::MetinRolu::SayfaBasligi), QFont::Bold);
            d->setFont(f);
            e->setFont(f);
        }
        l->addWidget(e);
        l->addStretch(1);
        l->addWidget(d);
        satirlar.append(w);
        return d;
    };
    araToplam_ = toplamSatiri(QStringLiteral("araToplam"), QStringLiteral("Ara Toplam"), false);
    kdvToplam_ = toplamSatiri(QStringLiteral("kdvToplam"), QStringLiteral("KDV"), false);
    genelToplam_ = toplamSatiri(QStringLiteral("genelToplam"), QStringLiteral("Genel Toplam"), true);
    tlToplam_ = toplamSatiri(QStringLiteral("tlToplam"), QStringLiteral("TL Toplam"), false);
    kl->addWidget(new FormBolum({.aralik = 8}, satirlar));
    kl->addStretch(1);

    auto* govde = new FormGovde(kolon, FormGovdeAyarlari{.maxGenislik = 760, .bosluk = QMargins(16, 16, 16, 96)}, this);
    govde->setObjectName(QStringLiteral("teklifGovde"));
    setIcerik(govde);

    kaydet_ = new QPushButton(tIkon(QStringLiteral("check"), Qt::white, 22), QStringLiteral("Kaydet"), this);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    kaydet_->setProperty("rol", QStringLiteral("fab"));
    kaydet_->setIconSize(QSize(22, 22));
    kaydet_->setCursor(Qt::PointingHandCursor);
    kaydet_->setMinimumWidth(140);
    connect(kaydet_, &QPushButton::clicked, this, [this] { kaydet(); });
    Kit::sagAltta(kaydet_, this);
}

QWidget* TeklifEkleGuncelle::ekBilgilerKur()
{
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("ekBilgilerPaneli"));
    p->setProperty("rol", QStringLiteral("kart"));
    p->setAttribute(Qt::WA_StyledBackground);
    p->hide();
    auto* dis = new QVBoxLayout(p);
    dis->setContentsMargins(0, 0, 0, 0);
    auto* kaydirma = new QScrollArea(p);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    dis->addWidget(kaydirma);
    auto* ic = new QWidget;
    kaydirma->setWidget(ic);
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(12);
    QLabel* baslik = teklifEtiketi(QStringLiteral("Ek Bilgiler"), Tema::MetinRolu::SayfaBasligi);
    l->addWidget(baslik);

    l->addWidget(teklifEtiketi(QStringLiteral("Teklif Tarihi"), Tema::MetinRolu::KartBasligi));
    auto* tarih = new QPushButton(tIkon(QStringLiteral("calendar_today"), Tema::Palet::birincil), QString());
    tarih->setObjectName(QStringLiteral("teklifTarihi"));
    tarih->setProperty("rol", QStringLiteral("outlined"));
    tarih->setCursor(Qt::PointingHandCursor);
    connect(tarih, &QPushButton::clicked, this, [this] { tarihSec(); });
    l->addWidget(tarih);
    tarihMetni_ = new QLabel(ic);  // the button shows it; kept for the rebuild
    tarihMetni_->hide();

    l->addWidget(teklifEtiketi(QStringLiteral("Fiş No"), Tema::MetinRolu::KartBasligi));
    fisNoMetni_ = teklifEtiketi(QString(), Tema::MetinRolu::Govde);
    fisNoMetni_->setObjectName(QStringLiteral("fisNo"));
    l->addWidget(fisNoMetni_);

    onEkMetni_.setText(yerel(Anahtar::fisNoOnEk));
    gonderilenOnEk_ = onEkMetni_.text();
    auto* onEk = new TextBoxWidget({.labelText = QStringLiteral("Fiş No Ön Eki (tüm teklifler için)"),
                                    .controller = &onEkMetni_,
                                    .prefixIcon = tIkon(QStringLiteral("sell")),
                                    .onChanged = [this](const QString& t) {
                                        LocalStorage::instance().setString(QString::fromLatin1(Anahtar::fisNoOnEk), t);
                                        ekBilgileriGoster();
                                    }});
    onEk->setObjectName(QStringLiteral("fisNoOnEk"));
    l->addWidget(onEk);
    auto* olusturan = new TextBoxWidget({.labelText = QStringLiteral("Teklif Oluşturan"),
                                         .controller = &olusturanMetni_,
                                         .prefixIcon = tIkon(QStringLiteral("person")),
                                         .onChanged = [this](const QString& t) { teklif_.teklifOlusturan = t; }});
    olusturan->setObjectName(QStringLiteral("teklifOlusturan"));
    l->addWidget(olusturan);
    sartlar_ = new TextBoxWidget({.labelText = QStringLiteral("Şartlar / Açıklama"),
                                  .minLines = 4,
                                  .maxLines = 10,
                                  .controller = &sartlarMetni_,
                                  .prefixIcon = tIkon(QStringLiteral("notes")),
                                  .onChanged = [this](const QString& t) { teklif_.fisAciklama = t; }});
    sartlar_->setObjectName(QStringLiteral("sartlar"));
    l->addWidget(sartlar_);
    auto* varsayilanlar = new QHBoxLayout;
    auto* getir = new QPushButton(tIkon(QStringLiteral("download"), Tema::Palet::birincil), QStringLiteral("Varsayılanı Getir"));
    getir->setObjectName(QStringLiteral("varsayilaniGetir"));
    auto* yap = new QPushButton(tIkon(QStringLiteral("save"), Tema::Palet::birincil), QStringLiteral("Varsayılan Yap"));
    yap->setObjectName(QStringLiteral("varsayilanYap"));
    for (QPushButton* b : {getir, yap}) {
        b->setProperty("rol", QStringLiteral("text"));
        b->setCursor(Qt::PointingHandCursor);
        varsayilanlar->addWidget(b);
    }
    varsayilanlar->addStretch(1);
    connect(getir, &QPushButton::clicked, this, [this] {
        teklif_.fisAciklama = yerel(Anahtar::varsayilanSartlar);
        goster();
    });
    connect(yap, &QPushButton::clicked, this, [this] { varsayilanYap(); });
    l->addLayout(varsayilanlar);
    proforma_ = new QCheckBox(QStringLiteral("Proforma Fatura"));
    proforma_->setObjectName(QStringLiteral("proforma"));
    connect(proforma_, &QCheckBox::clicked, this, [this](bool on) {
        teklif_.teklifTuru = on ? 2 : 1;
        goster();
    });
    kdv_ = new QCheckBox(QStringLiteral("KDV Gözüksün"));
    kdv_->setObjectName(QStringLiteral("kdvGozuksun"));
    connect(kdv_, &QCheckBox::clicked, this, [this](bool on) {
        teklif_.kdvAlanlariGozuksun = on;
        detayListele();
    });
    l->addWidget(proforma_, 0, Qt::AlignLeft);
    l->addWidget(kdv_, 0, Qt::AlignLeft);
    auto* tamam = new QPushButton(tIkon(QStringLiteral("check"), Qt::white), QStringLiteral("Tamam"));
    tamam->setObjectName(QStringLiteral("panelTamam"));
    tamam->setProperty("rol", QStringLiteral("fab"));
    tamam->setCursor(Qt::PointingHandCursor);
    connect(tamam, &QPushButton::clicked, this, [this] { ekBilgileriAc(false); });
    l->addWidget(tamam);
    l->addStretch(1);
    return p;
}

void TeklifEkleGuncelle::goster()
{
    const QString unvan = cari_.unvan.value_or(QString());
    baslik_->setText(unvan.isEmpty() ? QStringLiteral("Teklif Oluştur") : unvan);
    const bool onayli = teklif_.fisOnayDurum == 1;
    onay_->setIcon(onayli ? tIkon(QStringLiteral("check_circle"), acikYesil, 24) : tIkon(QStringLiteral("check_circle_outline"), Qt::white, 24));
    onay_->setToolTip(onayli ? QStringLiteral("Onaylandı") : QStringLiteral("Onayla"));
    musteriGoster();
    ayarlariGoster();
    kalemleriGoster();
    toplamlariGoster();
    ekBilgileriGoster();
}

void TeklifEkleGuncelle::musteriGoster()
{
    const QString unvan = cari_.unvan.value_or(QString());
    musteriAlani_->setValue(unvan);
    QLayout* l = musteriOzeti_->layout();
    while (QLayoutItem* it = l->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    const QList<OzetOgesi> ogeler = unvan.isEmpty() ? QList<OzetOgesi>{} : musteriOzeti(cari_);
    for (const OzetOgesi& o : ogeler) {
        auto* w = new QWidget(musteriOzeti_);
        w->setObjectName(QStringLiteral("ozetOgesi"));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        auto* i = new QLabel(w);
        i->setPixmap(Ikon::pixmap(o.ikon, Tema::Palet::ikincil, 16));
        QLabel* t = teklifEtiketi(o.metin, Tema::MetinRolu::Ikincil, w);
        h->addWidget(i);
        h->addWidget(t);
        l->addWidget(w);
    }
    musteriOzeti_->setVisible(!ogeler.isEmpty());
}

void TeklifEkleGuncelle::ayarlariGoster()
{
    const bool dolar = teklif_.dovizTuru == 2;
    doviz_->setValue(dolar ? SecenekModel{QStringLiteral("2"), QStringLiteral("Dolar")} : SecenekModel{QStringLiteral("1"), QStringLiteral("TL")});
    kurButonu_->setVisible(!kurYukleniyor_ && yazar_);
    kurGostergesi_->setVisible(kurYukleniyor_);

    // The offered lists change once they arrive: the drop-down is made again with them.
    QList<SecenekModel> secenekler{{QStringLiteral("0"), QStringLiteral("Yok (stok kartı fiyatı)")}};
    SecenekModel secili = secenekler.first();
    for (const EntFiyatListesi& l : fiyatListeleri_) {
        secenekler.append({QString::number(l.id), fiyatListesiEtiketi(l)});
        if (seciliListeId_ && l.id == *seciliListeId_) secili = secenekler.last();
    }
    auto* kutu = static_cast<QVBoxLayout*>(fiyatListesiNotu_->parentWidget()->layout());
    if (!fiyatListesi_ || fiyatListesi_->items().size() != secenekler.size()) {
        const bool odakta = fiyatListesi_ && fiyatListesi_->hasFocus();
        delete fiyatListesi_;
        fiyatListesi_ = new NewDropdownWidget(secili, secenekler,
                                              [this](const SecenekModel& s) {
                                                  const qint64 id = s.kod.toLongLong();
                                                  fiyatListesiSecildi(id >= 1 ? std::optional<qint64>(id) : std::nullopt);
                                              },
                                              NewDropdownAyarlari{.label = QStringLiteral("Fiyat Listesi")});
        fiyatListesi_->setObjectName(QStringLiteral("fiyatListesi"));
        fiyatListesi_->setEnabled(yazar_);
        kutu->insertWidget(0, fiyatListesi_);
        // The rate's refresh button comes with the rate, before the list.
        setTabOrder(kur_->editor(), kurButonu_);
        setTabOrder(kurButonu_, fiyatListesi_);
        if (odakta) fiyatListesi_->setFocus();
    } else {
        fiyatListesi_->setValue(secili);
    }
    const qint64 cariListesi = cari_.fiyatListeId.value_or(0);
    fiyatListesiNotu_->setText(cariListesi > 0 && seciliListeId_ == cariListesi ? QStringLiteral("Müşterinin varsayılan listesi")
                                                                                : QStringLiteral("Eklenen kalemlerin fiyatı bu listeden gelir"));
}

void TeklifEkleGuncelle::kalemleriGoster()
{
    model_->setSatirlar(detaylar_, teklif_.dovizTuru == 2);
    kalemYok_->setVisible(detaylar_.isEmpty());
    liste_->setVisible(!detaylar_.isEmpty());
    // One list inside the page's scrolling: as high as its rows.
    const int satir = detaylar_.isEmpty() ? 0 : liste_->sizeHintForRow(0);
    liste_->setFixedHeight(int(detaylar_.size()) * satir + 2 * liste_->frameWidth() + 2);
}

void TeklifEkleGuncelle::toplamlariGoster()
{
    const bool dolar = teklif_.dovizTuru == 2;
    const auto yaz = [](QLabel* l, double d, bool dolarla) { l->setText(Islemler::fiyatFormat(d) + (dolarla ? QStringLiteral(" $") : QStringLiteral(" ₺"))); };
    yaz(araToplam_, teklif_.toplam.value_or(0), dolar);
    yaz(kdvToplam_, teklif_.kdvToplam.value_or(0), dolar);
    yaz(genelToplam_, teklif_.genelToplam.value_or(0), dolar);
    yaz(tlToplam_, teklif_.tlToplam.value_or(0), false);
}

void TeklifEkleGuncelle::ekBilgileriGoster()
{
    const QDateTime t = teklif_.eklemeTarihi && teklif_.eklemeTarihi->isValid() ? teklif_.eklemeTarihi->zaman : QDateTime::currentDateTime();
    if (auto* b = panel_ ? panel_->findChild<QPushButton*>(QStringLiteral("teklifTarihi")) : nullptr)
        b->setText(Islemler::tarihFormat(t));
    const qint64 id = teklif_.id.value_or(0);
    if (fisNoMetni_) fisNoMetni_->setText(id < 1 ? QStringLiteral("Kayıttan sonra otomatik atanır") : onEkMetni_.text() + QString::number(id));
    const auto koy = [](TextController& c, const QString& m) {
        if (c.text() != m) c.setText(m);
    };
    koy(olusturanMetni_, teklif_.teklifOlusturan.value_or(QString()));
    koy(sartlarMetni_, teklif_.fisAciklama.value_or(QString()));
    if (proforma_) proforma_->setChecked(teklif_.teklifTuru == 2);
    if (kdv_) kdv_->setChecked(teklif_.kdvAlanlariGozuksun.value_or(true));
}

void TeklifEkleGuncelle::ikilileriDiz()
{
    QWidget* pencere = window();
    const bool mobil = (pencere ? pencere->width() : width()) < mobilGenislik;
    ikili_->setDirection(mobil ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void TeklifEkleGuncelle::resizeEvent(QResizeEvent* event)
{
    SayfaTabani::resizeEvent(event);
    ikilileriDiz();
    if (panel_ && panel_->isVisible()) panel_->setGeometry(width() - panelGenisligi, 0, panelGenisligi, height());
}

// ---------------------------------------------------------------------------------------------
// Customer box, dragging and the keyboard on the lines

bool TeklifEkleGuncelle::eventFilter(QObject* o, QEvent* e)
{
    if (musteriAlani_ && o == musteriAlani_->lineEdit()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            musteriSec();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
                musteriSec();
                return true;
            }
        }
        return false;
    }
    if (o == liste_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = liste_->currentIndex().row();
        if (r >= 0 && k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            const int hedef = k->key() == Qt::Key_Up ? r - 1 : r + 2;
            if (hedef >= 0 && hedef <= detaylar_.size()) {
                tasi(r, hedef);
                liste_->setCurrentIndex(model_->index(k->key() == Qt::Key_Up ? r - 1 : r + 1));
            }
            return true;
        }
        if (r >= 0 && k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            satirSil(r);
            return true;
        }
        return false;
    }
    if (o == liste_->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex i = liste_->indexAt(m->position().toPoint());
            if (m->button() != Qt::LeftButton || !i.isValid()) return false;
            const auto y = liste_->kartDelegate()->yerlesim(liste_->visualRect(i), i, liste_);
            if (!y.avatar.contains(m->position())) return false;
            // The handle: the drag starts at once, the row is not tapped.
            surukle_ = i.row();
            surukleBasi_ = m->position().toPoint();
            surukluyor_ = true;
            liste_->setCurrentIndex(i);
            return true;
        }
        case QEvent::MouseMove: {
            if (!surukluyor_) return false;
            auto* m = static_cast<QMouseEvent*>(e);
            const int n = int(detaylar_.size());
            const int satir = n ? liste_->sizeHintForRow(0) : 1;
            const int bosluk = std::clamp((m->position().toPoint().y() + satir / 2) / std::max(1, satir), 0, n);
            birakmaCizgisi_->setGeometry(8, bosluk * satir - 1, liste_->viewport()->width() - 16, 3);
            birakmaCizgisi_->setProperty("bosluk", bosluk);
            birakmaCizgisi_->show();
            birakmaCizgisi_->raise();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!surukluyor_) return false;
            surukluyor_ = false;
            const bool gosterildi = birakmaCizgisi_->isVisible();
            birakmaCizgisi_->hide();
            if (gosterildi) surukleBitti(birakmaCizgisi_->property("bosluk").toInt());
            return true;
        }
        default: return false;
        }
    }
    return SayfaTabani::eventFilter(o, e);
}

void TeklifEkleGuncelle::surukleBitti(int hedef)
{
    const int eski = surukle_;
    surukle_ = -1;
    if (eski < 0) return;
    tasi(eski, hedef);
    const int yeni = eski < hedef ? hedef - 1 : hedef;
    liste_->setCurrentIndex(model_->index(std::clamp(yeni, 0, int(detaylar_.size()) - 1)));
}

