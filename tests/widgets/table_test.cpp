/*
 * Checks how table rows of loosely typed values become text and how the table behaves on screen.
 * The first tests call getValue and enumTypeMetni directly, without a window; the later ones put a
 * TableWidget in a TestPenceresi and read back its model, sizes, clicks or pixels. Rows are
 * QVariantMaps and a column finds its value by key, so a row may lack a key and still has to show
 * something. The window is shown before anything is clicked, scrolled or grabbed, because
 * positions on screen depend on the layout.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "library/widgets/table.widget.h"
#include "kit/kullanici.h"

using namespace testortam;

namespace {

TEST(EntCell, CellTextByColumnType)
{
    struct Durum {
        QVariant deger;  // invalid: the key is missing
        EntCell kolon;
        QString beklenen;
    };
    // The columns share the key "d", so one map entry serves whichever column a case picks.
    const EntCell para("Tutar", "d", EnumType::paraSutunu);
    const EntCell tarih("Tarih", "d", EnumType::tarih);
    const EntCell saatli("Tarih", "d", EnumType::tarih, "yyyy-MM-dd HH:mm");
    const EntCell metin("Ad", "d", EnumType::text);
    // Money is rounded to two decimals: "1234.567" gives 1.234,57, and text that is no number
    // counts as zero. A missing date falls back to the epoch, missing or null text to an empty
    // string. The double 1500.0 keeps its ".0" in a text column.
    const std::vector<Durum> durumlar = {
        {1234.5, para, "1.234,50"},
        {"1234.567", para, "1.234,57"},
        {"abc", para, "0,00"},
        {-0.5, para, "-0,50"},
        {{}, para, "0,00"},
        {"2026-03-01T14:05:00", saatli, "2026-03-01 14:05"},
        {{}, saatli, "1970-01-01 00:00"},
        {"2026-03-01T14:05:00", tarih, "01.03.2026"},
        {3, metin, "3"},
        {1500.0, metin, "1500.0"},
        {true, metin, "true"},
        {QVariant::fromValue(nullptr), metin, ""},
        {{}, metin, ""},
        {"  olduğu gibi ", metin, "  olduğu gibi "},
    };
    for (const auto& d : durumlar) {
        QVariantMap satir;
        // An invalid value is left out of the map, not inserted, so the lookup really misses the
        // key. The nullptr case is a valid QVariant and does go in.
        if (d.deger.isValid())
            satir.insert("d", d.deger);
        EXPECT_EQ(getValue(satir, d.kolon), d.beklenen) << d.deger.toString().toStdString() << " "
                                                        << enumTypeMetni(d.kolon.tip).toStdString();
    }
}

TEST(EntCell, TypeTextForm)
{
    EXPECT_EQ(enumTypeMetni(EnumType::text), QStringLiteral("EnumType.text"));
    EXPECT_EQ(enumTypeMetni(EnumType::paraSutunu), QStringLiteral("EnumType.paraSutunu"));
    EXPECT_EQ(enumTypeMetni(EnumType::tarih), QStringLiteral("EnumType.tarih"));
    // Pins the number as well, so reordering the enumerators fails here.
    EXPECT_EQ(int(EnumType::tarih), 2);
}

// The window is declared first because the table is added to it during initialization. The second
// row has a non-numeric amount and no date, which brings out the fallback texts.
struct Tablo {
    TestPenceresi t{720};
    QList<QVariantMap> tiklanan;
    TableWidget* tablo = t.ekle(new TableWidget(
        {{"Fiş No", "fisNo", EnumType::text}, {"Tutar", "tutar", EnumType::paraSutunu}, {"Tarih", "tarih", EnumType::tarih}},
        {QVariantMap{{"id", 7}, {"fisNo", "A-1"}, {"tutar", 1234.5}, {"tarih", "2026-03-01T10:00:00"}},
         QVariantMap{{"id", 8}, {"fisNo", "A-2"}, {"tutar", "abc"}}},
        [this](const QVariantMap& s) { tiklanan << s; }));
};

TEST(TableWidget, ShowsFormattedCellsUnderTheHeaders)
{
    Tablo k;
    ASSERT_TRUE(k.t.goster());
    const QAbstractItemModel* m = k.tablo->model();
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tutar"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("0,00"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("01.03.2026"));
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("01.01.1970"));
    EXPECT_EQ(k.tablo->horizontalHeader()->height(), 56);
    EXPECT_EQ(k.tablo->rowHeight(0), 48);
    EXPECT_FALSE(k.tablo->isSortingEnabled());
    EXPECT_EQ(k.tablo->selectionMode(), QAbstractItemView::NoSelection);
    // A column is as wide as its text with the margins around it.
    EXPECT_GE(k.tablo->columnWidth(0), 24 + 28 + k.tablo->fontMetrics().horizontalAdvance("Fiş No"));
}

TEST(TableWidget, AnyCellOfARowTapsThatRow)
{
    Tablo k;
    ASSERT_TRUE(k.t.goster());
    const QAbstractItemModel* m = k.tablo->model();
    for (int kolon : {1, 0, 2})
        QTest::mouseClick(k.tablo->viewport(), Qt::LeftButton, {}, k.tablo->visualRect(m->index(1, kolon)).center());
    ASSERT_EQ(k.tiklanan.size(), 3);
    // The callback gets the whole row map, including the id that no column shows.
    EXPECT_EQ(k.tiklanan[0], k.tiklanan[1]);
    EXPECT_EQ(k.tiklanan[0].value("id").toInt(), 8);

    // m is used again after this call, so setSatirlar has to keep the same model object.
    k.tablo->setSatirlar({QVariantMap{{"id", 9}, {"fisNo", "B-1"}}});
    QTest::mouseClick(k.tablo->viewport(), Qt::LeftButton, {}, k.tablo->visualRect(m->index(0, 0)).center());
    EXPECT_EQ(k.tiklanan.last().value("id").toInt(), 9);
}

TEST(TableWidget, WideTablesScrollSideways)
{
    QList<EntCell> kolonlar;
    for (int i = 0; i < 12; ++i)
        kolonlar.append(EntCell(QStringLiteral("Uzun bir sütun başlığı %1").arg(i), "x", EnumType::text));
    TestPenceresi t{400};
    auto* tablo = t.ekle(new TableWidget(kolonlar, {QVariantMap{{"x", "değer"}}}, {}));
    ASSERT_TRUE(t.goster());
    EXPECT_GT(tablo->horizontalScrollBar()->maximum(), 0);
}

// A column sized to its texts shows them whole: drawn at that width, the header and the cell look
// as they do in a column far wider (a rounded measure cut "Satır" to "Sa…").
TEST(TableWidget, FittedColumnsShowTheirTextsWhole)
{
    QList<EntCell> kolonlar;
    const QStringList basliklar{"Satır", "Durum", "Kod", "Vergi Dairesi", "Değiştirilme Tarihi", "Açılış Bakiyesi", "İl"};
    for (const QString& b : basliklar) kolonlar.append(EntCell(b, "x", EnumType::text));
    TestPenceresi t{1400};
    auto* tablo = t.ekle(new TableWidget(kolonlar, {QVariantMap{{"x", "Müşteri İletişim"}}}, {}));
    ASSERT_TRUE(t.goster());
    QHeaderView* baslik = tablo->horizontalHeader();
    const auto kesit = [&](int i, int genislik) {
        const int x = baslik->sectionViewportPosition(i);
        return std::pair{baslik->grab(QRect(x, 0, genislik, baslik->height())).toImage(),
                         tablo->viewport()->grab(QRect(x, 0, genislik, tablo->rowHeight(0))).toImage()};
    };
    QList<int> genislikler;
    QList<std::pair<QImage, QImage>> sigdirilmis;
    // Record all fitted widths and pictures before changing a column, because widening one shifts
    // those after it.
    for (int i = 0; i < basliklar.size(); ++i) {
        genislikler << tablo->columnWidth(i);
        sigdirilmis << kesit(i, genislikler[i]);
    }
    for (int i = 0; i < basliklar.size(); ++i) {
        // The slice keeps the fitted width, so the added 200 pixels lie outside it and only text
        // that had been shortened looks different.
        tablo->setColumnWidth(i, genislikler[i] + 200);
        const auto genis = kesit(i, genislikler[i]);
        tablo->setColumnWidth(i, genislikler[i]);
        EXPECT_TRUE(sigdirilmis[i].first == genis.first) << "header cut: " << basliklar[i].toStdString();
        EXPECT_TRUE(sigdirilmis[i].second == genis.second) << "cell cut in column " << basliklar[i].toStdString();
    }
}

}  // namespace
