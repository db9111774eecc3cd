// The service records' table as the drawer shows it, in the program's shell against the sample
// books: at 1280 wide every header and every cell reads whole (wrapped where a column gave way),
// with nothing scrolled out of sight at the right; narrower, the table scrolls sideways.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/gezinme/const.h"
#include "library/gezinme/sayfa.tanimlari.h"
#include "library/widgets/table.widget.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/sayfa.kayitlari.h"
#include "pages/servis.kayitlari/servis.kayitlari.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTextLayout>

namespace {

using namespace testortam;

// The lines a text takes at a width in a font, broken as the table breaks them.
int satirSayisi(const QString& metin, const QFont& f, int genislik)
{
    QTextLayout d(metin, f);
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    d.setTextOption(o);
    int n = 0;
    d.beginLayout();
    for (QTextLine l = d.createLine(); l.isValid(); l = d.createLine()) {
        l.setLineWidth(genislik);
        // A word wider than the line runs past it: that is a cut text too.
        if (l.naturalTextWidth() > genislik + 0.5) n += 100;
        ++n;
    }
    d.endLayout();
    return n;
}

class ServisTablosuKabukta : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
        auto& ls = LocalStorage::instance();
        ls.setString(QString::fromLatin1(Anahtar::kullanici), QStringLiteral(R"({"id":1,"adiSoyadi":"Sistem Yöneticisi"})"));
        ls.setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));
        ls.setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 0);
    }

    TableWidget* tabloAc(int genislik)
    {
        nav->resize(genislik, 800);
        nav->pushAndRemoveAll(anasayfaOlustur());
        EXPECT_TRUE(bekleyin([&] { return anasayfaKey().currentState() && anasayfaKey().currentState()->isVisible(); }));
        Anasayfa* a = anasayfaKey().currentState();
        a->sayfaSecId(int(SayfaId::ServisKayitlari));
        ServisKayitlari* s = nullptr;
        EXPECT_TRUE(bekleyin([&] {
            s = qobject_cast<ServisKayitlari*>(a->govdeSayfasi());
            return s && s->isVisible() && s->tamamlananYukleme() >= 1 && s->model()->rowCount() > 0;
        }, 15000));
        dolas(50);
        return s ? qobject_cast<TableWidget*>(s->gorunum()) : nullptr;
    }

    // Every text of the column that does not fit its place: a header in the header's height, a
    // cell in its row's.
    static QStringList kesilenler(TableWidget* t)
    {
        QStringList l;
        const TabloGorunum& g = t->gorunum();
        const int n = t->model()->columnCount();
        QFont hucre = t->font();
        hucre.setPixelSize(g.metinPx);
        QFont baslik = t->horizontalHeader()->font();
        baslik.setPixelSize(g.metinPx);
        baslik.setWeight(QFont::DemiBold);
        for (int c = 0; c < n; ++c) {
            const int bosluk = (c == 0 ? g.kenarBosluk : g.kolonAraligi / 2) + (c == n - 1 ? g.kenarBosluk : g.kolonAraligi / 2);
            const int genislik = t->columnWidth(c) - bosluk;
            const QString b = t->model()->headerData(c, Qt::Horizontal).toString();
            const int baslikSatiri = t->wordWrap() ? (g.baslikYuksekligi - 1) / QFontMetrics(baslik).lineSpacing() : 1;
            if (satirSayisi(b, baslik, genislik) > baslikSatiri) l << b;
            const int hucreSatiri = t->wordWrap() ? (g.satirYuksekligi - 1) / QFontMetrics(hucre).lineSpacing() : 1;
            for (int r = 0; r < t->model()->rowCount(); ++r) {
                const QString m = t->model()->index(r, c).data().toString();
                if (satirSayisi(m, hucre, genislik) > hucreSatiri) l << m;
            }
        }
        return l;
    }
};

TEST_F(ServisTablosuKabukta, Genislik1280deMetinlerTamOkunur)
{
    TableWidget* t = tabloAc(1280);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->model()->columnCount(), 7);
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << "columns out of sight at the right";
    int toplam = 0;
    for (int c = 0; c < 7; ++c) toplam += t->columnWidth(c);
    EXPECT_LE(toplam, t->viewport()->width());
    EXPECT_EQ(kesilenler(t), QStringList{});
    if (const QString d = qEnvironmentVariable("VELOR_EKRAN_DIR"); !d.isEmpty())
        nav->grab().save(QDir(d).filePath(QStringLiteral("servis-tablo-kabuk-1280.png")));

    // Narrow, the columns keep the width their texts need on two lines and the table scrolls.
    TableWidget* dar = tabloAc(700);
    ASSERT_NE(dar, nullptr);
    EXPECT_GT(dar->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(kesilenler(dar), QStringList{});
    if (const QString d = qEnvironmentVariable("VELOR_EKRAN_DIR"); !d.isEmpty())
        nav->grab().save(QDir(d).filePath(QStringLiteral("servis-tablo-kabuk-700.png")));
}

}  // namespace
