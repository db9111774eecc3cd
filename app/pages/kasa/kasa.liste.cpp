#include "pages/kasa/kasa.liste.h"

#include "library/classes/navigator.h"
#include "library/kit/sayfa.tabani.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace KasaListe {

QBoxLayout* baslikSatiri(SayfaTabani* sayfa)
{
    QWidget* eylemler = sayfa->eylemSatiri();
    QLayout* ust = sayfa->ustDuzen();
    QBoxLayout* arama = nullptr;
    for (int i = 0; i < ust->count() && !arama; ++i)
        if (auto* s = qobject_cast<QBoxLayout*>(ust->itemAt(i)->layout()); s && s->indexOf(eylemler) >= 0) arama = s;
    // A row of the page's own that holds the actions: the page keeps them where it put them.
    auto* satir = new QWidget(sayfa);
    satir->setObjectName(QStringLiteral("baslikSatiri"));
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(Tema::Aralik::s);
    l->addStretch(1);
    l->addWidget(eylemler);
    eylemler->show();
    if (arama) {
        arama->insertWidget(0, satir, 1);
        arama->setStretch(1, 0);  // the row the search box left: the header takes its width
    } else {
        ust->addWidget(satir);
    }
    return l;
}

QLabel* baslik(const QString& metin, const QString& ad, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setObjectName(ad);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Tema::yazi(l->font(), 18, QFont::DemiBold));
    Tema::renkVer(l, Tema::Palet::birincil);
    return l;
}

QLabel* yardim(const QString& metin, QWidget* parent)
{
    QLabel* l = Tema::duzYazi(metin, Tema::MetinRolu::Ikincil, parent);
    l->setObjectName(QStringLiteral("yardim"));
    return l;
}

ListeKartSagOge tutarOgesi(const QString& metin, const QColor& renk)
{
    ListeKartSagOge o;
    o.metin = metin;
    o.renk = renk;
    return o;
}

ListeKartSagOge eylemOgesi(const QString& ikon, const QColor& renk, const QString& ipucu, const QString& eylem)
{
    ListeKartSagOge o;
    o.ikon = Ikon::icon(ikon, renk, 24);
    o.renk = renk;
    o.ipucu = ipucu;
    o.eylem = eylem;
    return o;
}

}  // namespace KasaListe

namespace KasaArac {

QLabel* etiket(const QString& metin, QWidget* parent, const QString& ad)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    if (!ad.isEmpty()) l->setObjectName(ad);
    return l;
}

QLabel* hataEtiketi(QWidget* parent)
{
    QLabel* l = etiket(QString(), parent, QStringLiteral("hata"));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #C62828;"));
    return l;
}

DialogButonlari dialogButonlari(QWidget* dialog, QBoxLayout* dis, const QString& onayMetni, const QString& onayAdi)
{
    auto* butonlar = new QHBoxLayout;
    butonlar->setContentsMargins(24, 4, 24, 18);
    butonlar->addStretch(1);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), dialog);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    vazgec->setProperty("rol", QStringLiteral("text"));
    auto* onay = new QPushButton(Ikon::icon(QStringLiteral("check"), Qt::white, 18), onayMetni, dialog);
    onay->setObjectName(onayAdi);
    onay->setDefault(true);
    butonlar->addWidget(vazgec);
    butonlar->addWidget(onay);
    dis->addLayout(butonlar);
    QObject::connect(vazgec, &QPushButton::clicked, dialog, [dialog] { kapat(dialog, false); });
    return {vazgec, onay};
}

QLabel* yardim(const QString& metin, QWidget* parent)
{
    auto* l = etiket(metin, parent, QStringLiteral("yardim"));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #757575; font-size: 12.5px;"));
    return l;
}

namespace {
// Keeps the floating button at the bottom right of its page.
class FabYeri : public QObject {
public:
    FabYeri(QPushButton* b, QWidget* sayfa) : QObject(b), b_(b), sayfa_(sayfa) { sayfa->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == sayfa_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest))
            yerlestir();
        return false;
    }
    void yerlestir()
    {
        b_->adjustSize();
        b_->move(sayfa_->width() - b_->width() - 16, sayfa_->height() - b_->height() - 16);
        b_->raise();
    }

private:
    QPushButton* b_;
    QWidget* sayfa_;
};
}  // namespace

QPushButton* fab(const QString& metin, const QString& ikon, QWidget* sayfa)
{
    auto* b = new QPushButton(metin, sayfa);
    b->setProperty("rol", QStringLiteral("fab"));
    b->setIcon(Ikon::icon(ikon, Qt::white, 20));
    b->setIconSize(QSize(20, 20));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border-radius: 16px; padding: 14px 20px; font-size: 14px; }"));
    auto* yer = new FabYeri(b, sayfa);
    yer->yerlestir();
    return b;
}

namespace {
class MesgulBekcisi : public QObject {
public:
    MesgulBekcisi(QObject* sahip, std::function<bool()> mesgul) : QObject(sahip), mesgul_(std::move(mesgul)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!mesgul_()) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            return k->key() == Qt::Key_Escape;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            return true;  // reaches the route only outside the dialog: the barrier
        default:
            return false;
        }
    }

private:
    std::function<bool()> mesgul_;
};
}  // namespace

void mesgulkenKapatma(QWidget* w, std::function<bool()> mesgul)
{
    auto* nav = Navigator::current();
    QWidget* route = nav ? nav->routeOf(w) : nullptr;
    if (!route) return;
    route->installEventFilter(new MesgulBekcisi(w, std::move(mesgul)));
}

namespace {
class IcerikKaydirma : public QScrollArea {
public:
    IcerikKaydirma(int enFazla, QWidget* parent) : QScrollArea(parent), enFazla_(enFazla) {}
    QSize sizeHint() const override
    {
        const QSize ic = widget() ? widget()->sizeHint() : QSize();
        return {ic.width() + 2, std::min(ic.height() + 2, enFazla_)};
    }
    QSize minimumSizeHint() const override { return {100, std::min(sizeHint().height(), 240)}; }

private:
    int enFazla_;
};
}  // namespace

QScrollArea* kaydirma(QWidget* icerik, QWidget* parent, int enFazla)
{
    auto* k = new IcerikKaydirma(enFazla, parent);
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k->setWidget(icerik);
    return k;
}

QLabel* alanEtiketi(const QString& metin, QWidget* parent, const QString& ad)
{
    auto* l = etiket(metin, parent, ad);
    l->setStyleSheet(QStringLiteral("color: #757575; font-size: 12.5px;"));
    return l;
}

void suzgec(QLineEdit* e, const QString& izinli)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, izinli](const QString& t) {
        QString temiz;
        for (QChar c : t)
            if (c.isDigit() || izinli.contains(c)) temiz += c;
        if (temiz == t) return;
        const int imlec = e->cursorPosition() - static_cast<int>(t.size() - temiz.size());
        e->setText(temiz);
        e->setCursorPosition(std::max(0, imlec));
    });
}

void kapat(QWidget* w, const QVariant& sonuc)
{
    if (auto* nav = Navigator::current()) nav->closeRoute(w, sonuc);
}

}  // namespace KasaArac
