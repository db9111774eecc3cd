/*
 * Manages the stock categories: it lists them with their product counts and lets stock writers
 * add, rename and delete them. The name dialog only collects text; _duzenle and _sil talk to the
 * server and then load the list again, so the rows come from the server's answer and are not
 * patched locally. Each model reset rewrites the summary line above the list. The write permission
 * is read once in the constructor and decides both the card buttons and the handlers behind them.
 */
#include "pages/stoklar/stok.kategoriler.h"

#include "library/istek/httpislemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/kit/kayit.formu.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

// Cuts the fraction toward zero, so 3.9 becomes 3 and -3.9 becomes -3; a value that is not a
// number becomes 0. The finite check has to precede the cast, because converting NaN or infinity
// to an integer is undefined in C++.
qint64 kirp(const JsonEl& e)
{
    const std::optional<double> d = e.toDouble();
    return d && std::isfinite(*d) ? qint64(std::trunc(*d)) : 0;
}

// The name dialog: one field, "Vazgeç" and "Kaydet"; closes with the field's text (trimmed).
class KategoriAdiDialog : public KayitFormu<EntStokKategori> {
public:
    // One form serves both cases: without a category it starts from a default record and is titled
    // as new, with one it starts from that record's name.
    explicit KategoriAdiDialog(const std::optional<EntStokKategori>& k)
        : KayitFormu<EntStokKategori>(k ? QStringLiteral("Kategoriyi yeniden adlandır") : QStringLiteral("Yeni kategori"),
                                      k.value_or(EntStokKategori{}))
    {
        setObjectName(QStringLiteral("kategoriDialog"));
        QList<QWidget*> alanlar{metin(QStringLiteral("kategoriAdi"), QStringLiteral("Kategori adı"), &EntStokKategori::adi,
                                      {.yerTutucu = QStringLiteral("Kategori adı"), .enFazla = 50})};
        girdi(QStringLiteral("kategoriAdi"))->setAccessibleName(QStringLiteral("Kategori adı"));
        // Shown only for a rename that touches at least one product; a new category has no
        // products to mention.
        if (k && k->urunSayisi > 0) {
            auto* not_ = new QLabel(QString::number(k->urunSayisi) + QStringLiteral(" üründeki kategori adı da değişecek."), this);
            not_->setObjectName(QStringLiteral("kategoriNotu"));
            Tema::uygula(not_, Tema::MetinRolu::Ikincil);
            alanlar << not_;
        }
        ekle(alanlar);
        iptalButonu()->setText(QStringLiteral("Vazgeç"));
        iptalButonu()->setObjectName(QStringLiteral("vazgec"));
        // "Vazgeç" and a tap outside close at once: the list decides what the text means.
        setAyrilmaKorumasi(false);
        // Sends nothing: the form succeeds at once with the name as its result, and _duzenle makes
        // the request once it has that result.
        kaydedici([](EntStokKategori kayit) -> QCoro::Task<KayitSonucu> { co_return KayitSonucu::basarili(kayit.adi); });
    }
};

}  // namespace

EntStokKategori EntStokKategori::fromJson(const JsonEl& el)
{
    EntStokKategori k;
    k.id = kirp(el["id"]);
    // A null name is caught here and becomes an empty string; other values go through metinBicimi.
    const JsonEl adi = el["adi"];
    k.adi = adi.isNull() ? QString() : adi.metinBicimi();
    k.urunSayisi = kirp(el["urunSayisi"]);
    return k;
}

StokKategoriler::StokKategoriler(QWidget* parent)
    : ListeSayfasi<EntStokKategori>(QStringLiteral("Kategoriler"), [](const EntStokKategori& k) { return k.id; }, parent)
{
    setObjectName(QStringLiteral("stokKategoriler"));
    const bool yazar = Yetkiler::yazar(u"stok");
    const QIcon ikon = Ikon::icon(QStringLiteral("category"), Tema::Palet::birincil, 24);
    kartlar([ikon, yazar](const EntStokKategori& k) {
        KartGorunumu g{.ikon = ikon, .baslik = k.adi,
                       .altYazi = k.urunSayisi == 0 ? QStringLiteral("Ürün yok") : QString::number(k.urunSayisi) + QStringLiteral(" ürün"),
                       .sagOgeler = QList<ListeKartSagOge>{}};
        if (yazar)
            g.sagOgeler = QList<ListeKartSagOge>{
                {.ikon = Ikon::icon(QStringLiteral("edit"), Tema::Palet::ikincil, 20), .metin = {}, .renk = {}, .ipucu = QStringLiteral("Yeniden adlandır"), .eylem = QStringLiteral("duzenle")},
                {.ikon = Ikon::icon(QStringLiteral("delete"), Tema::Palet::tehlike, 20), .metin = {}, .renk = {}, .ipucu = QStringLiteral("Sil"), .eylem = QStringLiteral("sil")},
            };
        return g;
    });
    setAramaMetni([](const EntStokKategori& k) { return k.adi; });
    aramaKutusu()->setPlaceholderText(QStringLiteral("Kategori ara"));
    ozet_ = new QLabel(this);
    ozet_->setObjectName(QStringLiteral("kategoriOzeti"));
    Tema::uygula(ozet_, Tema::MetinRolu::Ikincil);
    ozet_->setContentsMargins(16, 0, 16, 0);
    ustDuzen()->addWidget(ozet_);
    setBosGorunum(QStringLiteral("Henüz kategori yok. \"Yeni Kategori\" ile ekleyin."), QStringLiteral("category"));
    setAramaBosMetni(QStringLiteral("Aramaya uyan kategori yok"));
    yukleyici([this] { return _yukle(); });
    // The reset signal arrives when the new rows are already in the model, so the sums are taken
    // from them. The direct call below fills the label for the time before the first load.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { ozetiYaz(); });
    ozetiYaz();
    // Readers get no handlers and no add button, matching the card builder, which leaves out the
    // edit and delete icons for them.
    if (yazar) {
        acildi = [this](const EntStokKategori& k) { _duzenle(k); };
        // The action names compared here must stay equal to the eylem values set in the card
        // builder; an unknown name does nothing.
        eylemde = [this](const EntStokKategori& k, const QString& e) {
            if (e == QStringLiteral("duzenle")) _duzenle(k);
            else if (e == QStringLiteral("sil")) _sil(k);
        };
        silinecek = [this](const EntStokKategori& k) { _sil(k); };
        auto* yeni = eylemEkle(QStringLiteral("add"), QStringLiteral("Yeni Kategori"), QStringLiteral("yeniKategori"));
        connect(yeni, &QToolButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
}

// Adds up the product counts of the model's records: two categories with 3 and 5 products read as
// 2 categories and 8 products.
void StokKategoriler::ozetiYaz()
{
    qint64 urun = 0;
    for (const EntStokKategori& k : model()->kayitlar()) urun += k.urunSayisi;
    ozet_->setText(QString::number(model()->rowCount()) + QStringLiteral(" kategori · ") + QString::number(urun) +
                   QStringLiteral(" ürün kategorili"));
}

QCoro::Task<std::optional<QList<EntStokKategori>>> StokKategoriler::_yukle()
{
    const FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/StokKategori/Listele"), form);
    QList<EntStokKategori> liste;
    const JsonEl veri = s.veri();
    // Anything but a successful answer holding an array leaves the list empty, and elements that
    // are not objects are skipped.
    if (s.basarili() && veri.isArray())
        for (const JsonEl e : veri.elemanlar())
            if (e.isObject()) liste.push_back(EntStokKategori::fromJson(e));
    // A failed load reads as no categories, as the server's empty list does.
    co_return liste;
}

// Adds when kategori is empty and renames otherwise. It runs from dialog to request to reload, and
// each early return leaves the list as it was. The argument is taken by value so that the
// coroutine owns it across the waits.
Kit::Gorev StokKategoriler::_duzenle(std::optional<EntStokKategori> kategori)
{
    // A width of its own: without one the one-field dialog spreads over the whole window.
    const std::optional<QString> metin = co_await Kit::dialogAc<QString>(new KategoriAdiDialog(kategori), {.genislik = 400});
    if (!metin) co_return;
    const QString ad = metin->trimmed();
    if (ad.isEmpty()) co_return;
    // The comparison follows the trim, so adding only spaces around the old name sends no request.
    if (kategori && ad == kategori->adi) co_return;
    // The id 0 stands for a new category; a rename sends the existing id.
    const FormAlanlari form{{"id", QString::number(kategori ? kategori->id : 0)}, {"adi", ad}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/StokKategori/Kaydet"), form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return;
    bildir(Tema::Palet::basariZemin, kategori ? QStringLiteral("Kategori güncellendi.") : QStringLiteral("Kategori eklendi."));
    co_await yukle();
}

// The category is copied into the coroutine, since the caller only holds a reference and the
// confirmation may stay open for long.
Kit::Gorev StokKategoriler::_sil(EntStokKategori kategori)
{
    const QString metin = kategori.urunSayisi < 1
                              ? QStringLiteral("Kategori listeden kaldırılacak.")
                              : QStringLiteral("Bu kategori ") + QString::number(kategori.urunSayisi) +
                                    QStringLiteral(" üründe kullanılıyor. Silinirse bu ürünler kategorisiz kalır (ürünler silinmez).");
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("'") + kategori.adi + QStringLiteral("' silinsin mi?"), metin,
                                                                QStringLiteral("Sil"), true);
    if (!evet) co_return;
    // The flag comes from the same count the user was shown: 4 products send "1" and 0 products
    // send "0", so the request agrees with the question confirmed.
    const FormAlanlari form{{"id", QString::number(kategori.id)},
                            {"urundenKaldir", kategori.urunSayisi >= 1 ? QStringLiteral("1") : QStringLiteral("0")}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/StokKategori/Sil"), form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return;
    bildir(Tema::Palet::basariZemin, QStringLiteral("Kategori silindi."));
    co_await yukle();
}
