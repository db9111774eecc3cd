// The login's labels measure themselves from one kept layout: every size they report must be the
// one a plain QLabel with the same text and font reports, or the page's layout would move.
#include "giris_ortam.h"

#include "library/theme/tema.metin.h"

#include <QFont>
#include <QLabel>
#include <memory>

namespace {

// Checks that the login's own label reports the same sizes as a plain QLabel, which serves as the
// reference. For each sample text both labels get the same wrapping, font and width limit and are
// asked for their hints and for their height at a range of widths. Text, font and margins are then
// changed on both and the questions repeated, so a measurement kept from before a change shows up
// as a difference.
TEST(SabitEtiket, OlculeriDuzQLabelIleAyni)
{
    struct Durum {
        QString metin;
        int piksel;
        int agirlik;
        bool sarar;
        int enFazlaEn;  // 0: none
    };
    const Durum durumlar[] = {
        {QStringLiteral("Giriş Yap"), 28, 700, true, 0},
        {QStringLiteral("İşletmenizin tamamı\ntek platformda"), 40, 800, true, 0},
        {QStringLiteral("Tekliften faturaya, cariden kasa ve stoğa kadar tüm süreçleriniz çevrim içi ve birbirine bağlı; "
                        "TL ve Dolar ile çalışın."),
         16, 400, true, 560},
        {QStringLiteral("Giriş adresinizin ilk kısmı: abcltd.example.com  ·  Deneme için: demo"), 12, 400, true, 0},
        {QStringLiteral("Stok hareketleri, TL/Dolar fiyat, bayi listeleri"), 14, 400, true, 0},
        {QStringLiteral("e-Fatura / e-Arşiv, tek tıkla tekliften faturaya"), 14, 400, true, 0},
        {QStringLiteral("DERVO ERP · TEKLİF"), 12, 600, false, 0},
        {QStringLiteral("Teklif & Fatura"), 16, 700, true, 0},
        {QString(), 15, 400, true, 0},
    };
    // Runs from no width at all, through widths where the samples wrap differently, up to Qt's
    // largest widget size.
    const int genislikler[] = {0, 1, 37, 80, 123, 200, 311, 388, 450, 560, 1000, QWIDGETSIZE_MAX};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        auto* etiket = static_cast<SabitEtiket*>(girisEtiketi(d.metin, d.piksel, d.agirlik, Qt::black, nullptr));
        // The label was made without a parent, so this pointer is what deletes it at the end of
        // the round.
        std::unique_ptr<QLabel> bizim(etiket);
        etiket->setWordWrap(d.sarar);
        QLabel duz(d.metin);
        duz.setTextFormat(Qt::PlainText);
        duz.setWordWrap(d.sarar);
        duz.setFont(Tema::yazi(duz.font(), d.piksel, d.agirlik));
        if (d.enFazlaEn) {
            etiket->setMaximumWidth(d.enFazlaEn);
            duz.setMaximumWidth(d.enFazlaEn);
        }
        EXPECT_EQ(etiket->sizeHint(), duz.sizeHint());
        EXPECT_EQ(etiket->minimumSizeHint(), duz.minimumSizeHint());
        for (const int w : genislikler) EXPECT_EQ(etiket->heightForWidth(w), duz.heightForWidth(w)) << "width " << w;
        // A later text, font or margin is measured afresh, in any order of the questions.
        const QString yeni = d.metin + QStringLiteral(" ve biraz daha uzun bir devam");
        etiket->setText(yeni);
        duz.setText(yeni);
        // Heights are asked before the size hint here, the reverse of the first pass, so neither
        // question can depend on the other having refreshed the layout.
        for (const int w : genislikler) EXPECT_EQ(etiket->heightForWidth(w), duz.heightForWidth(w)) << "width " << w;
        EXPECT_EQ(etiket->sizeHint(), duz.sizeHint());
        etiket->setFont(Tema::yazi(etiket->font(), d.piksel + 3, d.agirlik));
        duz.setFont(Tema::yazi(duz.font(), d.piksel + 3, d.agirlik));
        // Four different margins add 8 across and 10 down, so mixing up the two directions changes
        // the result.
        etiket->setContentsMargins(3, 4, 5, 6);
        duz.setContentsMargins(3, 4, 5, 6);
        EXPECT_EQ(etiket->minimumSizeHint(), duz.minimumSizeHint());
        EXPECT_EQ(etiket->sizeHint(), duz.sizeHint());
        for (const int w : genislikler) EXPECT_EQ(etiket->heightForWidth(w), duz.heightForWidth(w)) << "width " << w;
    }
}

}  // namespace
