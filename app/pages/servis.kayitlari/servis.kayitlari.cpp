#include "pages/servis.kayitlari/servis.kayitlari.h"

#include "library/gezinme/const.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/static.h"
#include "library/istek/yetkiler.h"
#include "library/kit/ipucu.h"
#include "library/servisler/durum/servis.durum.h"
#include "library/servisler/servis/servis.kayit.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/segmentli.secim.h"
#include "pages/servis.kayitlari/servis.kayit.detaylari.h"
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"
#include "pages/servis.kayitlari/servis.panosu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ServisKurallari;

namespace {

QString metin(const std::optional<QString>& s) { return s.value_or(QString()); }

}  // namespace

ServisKayitlari::ServisKayitlari(KayitModu mod, QWidget* parent)
    : ListeSayfasi<EntVwServisKayit>(mod == KayitModu::Acik ? QStringLiteral("Servis Kayıtları") : QStringLiteral("Tamamlanmış Servisler"),
                                     [](const EntVwServisKayit& k) { return k.kayitId.value_or(0); }, parent),
      mod_(mod)
{
    setObjectName(QStringLiteral("servisKayitlari"));
    kolonlar({
        {.baslik = QStringLiteral("Müşteri Ünvanı"), .deger = [](const EntVwServisKayit& k) { return QVariant(metin(k.musteriUnvani)); }},
        {.baslik = QStringLiteral("Başlık"), .deger = [](const EntVwServisKayit& k) { return QVariant(metin(k.kayitBaslik)); }},
        {.baslik = QStringLiteral("Durum"), .deger = [](const EntVwServisKayit& k) { return QVariant(metin(k.durumAdi)); }},
        {.baslik = QStringLiteral("Teslim Alan"), .deger = [](const EntVwServisKayit& k) { return QVariant(metin(k.teslimAlan)); }},
        {.baslik = QStringLiteral("Son İşlem Yapan Kullanıcı"),
         .deger = [](const EntVwServisKayit& k) { return QVariant(metin(k.sonIslemYapanKisi)); }},
        {.baslik = QStringLiteral("Güncelleme Tarihi"),
         .deger = [](const EntVwServisKayit& k) { return k.guncellemeTarihi ? QVariant(k.guncellemeTarihi->zaman) : QVariant(); },
         .bicim = KolonBicimi::tarih, .tarihKalibi = QStringLiteral("yyyy-MM-dd HH:mm")},
        {.baslik = QStringLiteral("İçerik"), .deger = [](const EntVwServisKayit& k) { return QVariant(metin(k.detayIcerik)); }},
    });
    // The search goes to the server as typed, on Enter or the search icon.
    setEnterleAra(true);
    setBosGorunum(QStringLiteral("Kayıt yok"), QStringLiteral("build"));

    // The status tabs above the table; the board takes the table's place.
    auto* kap = qobject_cast<QVBoxLayout*>(icerik()->layout());
    sekmeler_ = new QTabBar(this);
    sekmeler_->setObjectName(QStringLiteral("durumSekmeleri"));
    sekmeler_->setDrawBase(false);
    sekmeler_->setUsesScrollButtons(true);
    sekmeler_->setExpanding(false);
    ustDuzen()->addWidget(sekmeler_);
    connect(sekmeler_, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        sekme_ = i;
        sekmeyiGoster();
    });
    pano_ = new ServisPanosu(icerik());
    pano_->setObjectName(QStringLiteral("servisPanosu"));
    // Moves write to the record: only with write rights on the service module.
    pano_->setTasinabilir(Yetkiler::yazar(u"servis"));
    kap->addWidget(pano_, 1);
    connect(pano_, &ServisPanosu::acildi, this, [this](const EntVwServisKayit& k) { kayitYonetim(k); });
    connect(pano_, &ServisPanosu::tasindi, this, [this](const EntVwServisKayit& k, const EntDurum& d) { durumGuncelle(k, d); });

    // The view switch, 12 px right of the search box: texts and icons, icons only on a narrow window.
    // Made empty, then given its segments with their icons once (no segments left over to go).
    gorunumSecimi_ = new SegmentliSecim({}, this);
    gorunumSecimi_->setObjectName(QStringLiteral("gorunumSecimi"));
    gorunumSecimi_->setSecenekler({QStringLiteral("Tablo"), QStringLiteral("Pano")}, {QStringLiteral("table_rows"), QStringLiteral("view_kanban")});
    const QStringList adlar{QStringLiteral("gorunumTablo"), QStringLiteral("gorunumPano")};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = gorunumSecimi_->segment(i);
        b->setObjectName(adlar[i]);
        b->setToolTip(Kit::duzIpucu(gorunumSecimi_->secenekler()[i]));
        b->setAccessibleName(gorunumSecimi_->secenekler()[i]);
    }
    if (aramaSatiri()) {
        // 12 px from the box: the row's spacing and the rest as the switch's own margin.
        gorunumSecimi_->setContentsMargins(std::max(0, 12 - aramaSatiri()->spacing()), 0, 0, 0);
        aramaSatiri()->insertWidget(1, gorunumSecimi_);
    }
    // Tab from the search box to the switch, as they stand.
    if (aramaKutusu()) QWidget::setTabOrder(aramaKutusu(), gorunumSecimi_->segment(0));
    QWidget::setTabOrder(gorunumSecimi_->segment(0), gorunumSecimi_->segment(1));
    // Then the status tabs and the table under them, top to bottom.
    QWidget::setTabOrder(gorunumSecimi_->segment(1), sekmeler_);
    QWidget::setTabOrder(sekmeler_, gorunum());
    connect(gorunumSecimi_, &SegmentliSecim::secildi, this, [this](int i) { setGorunum(i == 1 ? Gorunum::Pano : Gorunum::Tablo); });
    if (QLineEdit* a = aramaKutusu()) a->setPlaceholderText(QStringLiteral("Aranacak kelimeyi giriniz.."));

    if (ekleyebilir(mod_, Static::getYetki(), Yetkiler::yazar(u"servis"))) {
        yeni_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Qt::white, 24), QString(), this);
        yeni_->setObjectName(QStringLiteral("yeniKayit"));
        yeni_->setToolTip(QStringLiteral("Yeni Servis Kaydı"));
        yeni_->setAccessibleName(QStringLiteral("Yeni Servis Kaydı"));
        Tema::rolVer(yeni_, QStringLiteral("fab"));
        yeni_->setIconSize(QSize(24, 24));
        yeni_->setCursor(Qt::PointingHandCursor);
        Kit::sagAltta(yeni_, this);
        connect(yeni_, &QPushButton::clicked, this, [this] { kayitEkle(); });
    }

    // The list shows its view again after every reset; on the board it stays hidden.
    const auto tabloyuSakla = [this] {
        if (gorunum_ == Gorunum::Pano) gorunum()->hide();
    };
    connect(suzgec(), &QAbstractItemModel::modelReset, this, tabloyuSakla);
    connect(suzgec(), &QAbstractItemModel::layoutChanged, this, tabloyuSakla);
    connect(suzgec(), &QAbstractItemModel::rowsInserted, this, tabloyuSakla);
    connect(suzgec(), &QAbstractItemModel::rowsRemoved, this, tabloyuSakla);

    acildi = [this](const EntVwServisKayit& k) { kayitYonetim(k); };
    // The search goes to the server exactly as typed, blanks included.
    SayfaTabani::yukleyici([this] { return veriGetir(!durumlarAlindi_, aramaKutusu() ? aramaKutusu()->text() : QString()); },
                           [this](Veri v) { return uygula(std::move(v)); });
    setGorunum(LocalStorage::instance().getInt(QString::fromLatin1(Anahtar::servisKayitGorunum)).value_or(0) == 1 ? Gorunum::Pano
                                                                                                              : Gorunum::Tablo);
}

QCoro::Task<ServisKayitlari::Veri> ServisKayitlari::veriGetir(bool durumGetir, QString aranan)
{
    Veri v;
    if (durumGetir) {
        // Statuses that failed are asked for again with the next load.
        ListeYaniti<EntDurum> durumlar = co_await DurumServis().veriListesi();
        // One failure is one alert: the records wait for the statuses they are sorted by.
        if (durumlar.basarisiz()) {
            v.kayitlar = ListeYaniti<EntVwServisKayit>::hatali(durumlar.hata());
            co_return v;
        }
        v.durumlar = std::move(durumlar);
    }
    v.kayitlar = co_await KayitServis().veriListesi(aranan);
    co_return v;
}

SayfaTabani::Durum ServisKayitlari::uygula(Veri v)
{
    if (v.durumlar) {
        durumlarAlindi_ = true;
        durumlar_ = ServisKurallari::sayfaDurumlari(*v.durumlar);
        const QSignalBlocker engel(sekmeler_);
        while (sekmeler_->count() > 0) sekmeler_->removeTab(0);
        for (const EntDurum& d : std::as_const(durumlar_)) sekmeler_->addTab(d.durumAdi.value_or(QString()));
    }
    if (v.kayitlar.basarisiz()) {
        setHataMetni(v.kayitlar.hata());
        return Durum::Hata;
    }
    kayitlar_ = sayfaKayitlari(std::move(v.kayitlar), mod_);
    pano_->setVeri(panoSutunlari(durumlar_), kayitlar_);
    sekmeyiGoster();
    return Durum::Icerik;
}

void ServisKayitlari::sekmeyiGoster()
{
    sekme_ = sekmeSiniri(sekme_, int(durumlar_.size()));
    if (sekmeler_->currentIndex() != sekme_) {
        const QSignalBlocker engel(sekmeler_);
        sekmeler_->setCurrentIndex(sekme_);
    }
    // The board has its own copy: the table is filled when it is what is shown.
    tabloEski_ = gorunum_ == Gorunum::Pano;
    if (!tabloEski_) model()->setKayitlar(sekmeKayitlari(kayitlar_, durumlar_, sekme_));
}

void ServisKayitlari::setGorunum(Gorunum g)
{
    gorunum_ = g;
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), int(g));
    const bool pano = g == Gorunum::Pano;
    gorunumSecimi_->setSecili(pano ? 1 : 0);
    sekmeler_->setVisible(!pano);
    gorunum()->setVisible(!pano);
    pano_->setVisible(pano);
    if (!pano && tabloEski_) sekmeyiGoster();
}

Kit::Gorev ServisKayitlari::kayitYonetim(EntVwServisKayit kayit)
{
    auto* detay = new ServisKayitDetaylari(kayit.kayitId.value_or(-1), mod_ == KayitModu::Acik);
    co_await Kit::dialogAc<bool>(detay, {.full = false, .height = 10, .width = 15});
    yerindeYukle();
}

Kit::Gorev ServisKayitlari::kayitEkle()
{
    auto* editor = new ServisKayitYonetim(std::nullopt, ServisKayitYonetim::Mod::YeniKayit);
    co_await Kit::dialogAc<bool>(editor, {.full = false, .height = 10, .width = 15});
    yerindeYukle();
}


Kit::Gorev ServisKayitlari::durumGuncelle(EntVwServisKayit kayit, EntDurum durum)
{
    if (!kabulEder(kayit, durum)) co_return;
    const qint64 id = kayit.kayitId.value_or(0);
    const EntServisKayit okunan = co_await KayitServis().servisKayitGetirID(id);
    const QString hata = QStringLiteral("Durum güncellenirken bir hata oluştu!");
    // A failed read would save a record holding nothing but the new status: stop instead.
    if (!okumaTamam(okunan, id)) {
        co_await ShowDialogs::instance().showAlert(hata, QStringLiteral("Uyarı"));
        co_return;
    }
    EntServisKayit yeni = panoKaydi(okunan, durum);
    const bool tamam = co_await KayitServis().ekleGuncelle(yeni);
    if (!tamam) {
        co_await ShowDialogs::instance().showAlert(hata, QStringLiteral("Uyarı"));
        co_return;
    }
    bildir(Tema::Palet::basariZemin, QStringLiteral("Durum güncellendi: ") + durum.durumAdi.value_or(QString()));
    yukle();
}

void ServisKayitlari::resizeEvent(QResizeEvent* event)
{
    ListeSayfasi<EntVwServisKayit>::resizeEvent(event);
    gorunumMetinleri();
}

void ServisKayitlari::showEvent(QShowEvent* event)
{
    ListeSayfasi<EntVwServisKayit>::showEvent(event);
    gorunumMetinleri();
}

void ServisKayitlari::gorunumMetinleri()
{
    // The window's width decides, as for every narrow layout of the program.
    const bool dar = platformMobil(this);
    for (int i = 0; i < 2; ++i)
        if (QPushButton* b = gorunumSecimi_->segment(i)) b->setText(dar ? QString() : gorunumSecimi_->secenekler()[i]);
}
