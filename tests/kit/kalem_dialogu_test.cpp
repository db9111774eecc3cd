// The line dialog base: numbers edited as typed, the fields that follow one another, Enter
// applying the line, a refusal said in a red bar with nothing above the buttons, and "İptal"
// dropping typed changes at once although every field is bound.
#include "kit_ortam.h"

#include "library/bicim/tutar.okuma.h"
#include "library/kit/kalem.dialogu.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kitortam;

namespace {

struct KalemAlanlari {
    QString ad, miktar, fiyat, toplam;
};

struct KalemAcilan {
    std::optional<std::optional<QString>> sonuc;  // set once the dialog closed
};

double okunan(const QString& s) { return Tutar::okuSifir(s); }

class KalemDialoguTest : public KitOrtami {
protected:
    // A line dialog over `a`; it closes with "ad × miktar" unless `red` holds a refusal.
    KalemDialogTabani<KalemAlanlari>* ac(KalemAlanlari a)
    {
        auto* d = new KalemDialogTabani<KalemAlanlari>(std::move(a));
        d->ekle({d->metin(QStringLiteral("ad"), QStringLiteral("Ad"), &KalemAlanlari::ad),
                 d->yanYana(d->sayi(QStringLiteral("miktar"), QStringLiteral("Miktar"), &KalemAlanlari::miktar),
                            d->sayi(QStringLiteral("fiyat"), QStringLiteral("Fiyat"), &KalemAlanlari::fiyat)),
                 d->sayi(QStringLiteral("toplam"), QStringLiteral("Toplam"), &KalemAlanlari::toplam)});
        const auto toplamiYaz = [d] {
            d->metinYaz(QStringLiteral("toplam"), Tutar::yaz(okunan(d->metni(QStringLiteral("miktar"))) * okunan(d->metni(QStringLiteral("fiyat")))));
        };
        d->duzenlenince(QStringLiteral("miktar"), toplamiYaz);
        d->duzenlenince(QStringLiteral("fiyat"), toplamiYaz);
        d->uygulayici([this](const KalemAlanlari& a) {
            ++uygulama;
            if (!red.isEmpty()) return KayitSonucu::basarisiz(red);
            return KayitSonucu::basarili(QVariant::fromValue(a.ad + QStringLiteral(" × ") + a.miktar));
        });
        auto sar = [](KalemDialogTabani<KalemAlanlari>* f, std::shared_ptr<KalemAcilan> s) -> QCoro::Task<void> {
            Kit::DialogBoyutu b;
            b.genislik = 400;
            s->sonuc = co_await Kit::dialogAc<QString>(f, b);
        };
        sar(d, acilan);
        EXPECT_TRUE(bekleyin([&] { return ustDialog() == d && QApplication::focusWidget() == kutu("ad"); }))
            << "the first field has the keyboard";
        return d;
    }
    QLineEdit* kutu(const char* ad) { return bul<QLineEdit>(ad); }
    void kapandi() { ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); })); }

    std::shared_ptr<KalemAcilan> acilan = std::make_shared<KalemAcilan>();
    QString red;
    int uygulama = 0;
};

TEST_F(KalemDialoguTest, SayilarYazildigiGibiBirbiriniIzlerEnterUygular)
{
    KalemDialogTabani<KalemAlanlari>* d = ac({QStringLiteral("Vida"), QStringLiteral("1"), Tutar::yaz(1250.5), Tutar::yaz(1250.5)});
    EXPECT_EQ(d->baslik(), "Kalem Düzenle");
    EXPECT_EQ(kutu("fiyat")->text(), "1250,50") << "no thousands mark while editing";
    for (const char* ad : {"miktar", "fiyat", "toplam"}) EXPECT_EQ(kutu(ad)->inputMethodHints(), Qt::ImhFormattedNumbersOnly) << ad;
    EXPECT_EQ(kutu("ad")->inputMethodHints(), Qt::ImhNone);
    EXPECT_EQ(kutu("miktar")->mapTo(d, QPoint()).y(), kutu("fiyat")->mapTo(d, QPoint()).y()) << "quantity and price side by side";
    EXPECT_LT(kutu("miktar")->mapTo(d, QPoint()).x(), kutu("fiyat")->mapTo(d, QPoint()).x());
    // The dialog as tall as its fields: the last one ends right above the buttons' row.
    const int sonAlt = kutu("toplam")->mapTo(d, QPoint(0, kutu("toplam")->height())).y();
    EXPECT_LT(d->iptalButonu()->mapTo(d, QPoint()).y() - sonAlt, 60);
    for (const char* ad : {"ad", "miktar", "fiyat", "toplam"}) EXPECT_GE(kutu(ad)->height(), kutu(ad)->minimumSizeHint().height()) << ad;

    // The user's edits follow one another; the dialog's own change of the total starts nothing.
    yaz(kutu("miktar"), QStringLiteral("3"));
    EXPECT_EQ(kutu("toplam")->text(), "3751,50");
    yaz(kutu("fiyat"), QStringLiteral("2,5"));
    EXPECT_EQ(kutu("toplam")->text(), "7,50");
    EXPECT_EQ(kutu("fiyat")->text(), "2,5") << "a number stays as typed";

    yaz(kutu("ad"), QStringLiteral("Somun"));
    tusaBas(kutu("toplam"), Qt::Key_Return);
    kapandi();
    EXPECT_EQ(acilan->sonuc->value_or(QString()), "Somun × 3");
    EXPECT_EQ(uygulama, 1);
}

TEST_F(KalemDialoguTest, RetKirmiziCubuktaDiyalogKalirIptalSormadanKapatir)
{
    red = QStringLiteral("Dolar fiyat için önce kuru girin.");
    KalemDialogTabani<KalemAlanlari>* d = ac({QStringLiteral("Vida"), QStringLiteral("1"), QStringLiteral("0,00"), QStringLiteral("0,00")});
    yaz(kutu("miktar"), QStringLiteral("2"));
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([] { return snackMetni() == QStringLiteral("Dolar fiyat için önce kuru girin."); }));
    donder();
    EXPECT_EQ(ustDialog(), d);
    EXPECT_FALSE(bul("formHatasi")->isVisible()) << "nothing was sent: no line above the buttons";
    EXPECT_EQ(kutu("miktar")->text(), "2");
    EXPECT_EQ(uygulama, 1);

    // Typed changes and all, "İptal" closes at the first click, with nothing and no question.
    yaz(kutu("ad"), QStringLiteral("Başka"));
    tikla(d->iptalButonu());
    kapandi();
    EXPECT_FALSE(acilan->sonuc->has_value());
    EXPECT_EQ(uygulama, 1);
}

}  // namespace
