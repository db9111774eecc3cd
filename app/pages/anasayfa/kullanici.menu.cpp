/*
 * Draws the app bar's user button and builds the pop-up that offers the account actions. The
 * button is fed through ayarla and paints itself; its sizeHint and paintEvent count with the same
 * distances, so a change in one needs the same change in the other. The pop-up builds its entries
 * from a table, and a click hands the entry's Deger to Navigator::closeRoute. Up and Down pressed
 * on an entry are passed on to the menu, which keeps the entries in ogeler_ and moves the focus
 * among them.
 */
#include "pages/anasayfa/kullanici.menu.h"

#include "library/theme/tema.kabuk.h"

#include "library/gezinme/navigator.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "pages/anasayfa/kabuk.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Diameter of the button's circle; sizeHint and paintEvent both use it, so the width asked for and
// the place painted move together.
constexpr int kDaire = 32;

// Leaves its own font and pen set on the painter, so a caller that draws text afterwards must set
// both again, as KullaniciMenuButonu::paintEvent does.
void daireCiz(QPainter& p, const QRectF& r, const QColor& zemin, const QColor& yazi, const QString& harfler)
{
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawEllipse(r);
    p.setFont(Tema::yazi(p.font(), harfler.size() > 1 ? 13 : 14, QFont::Bold));
    p.setPen(yazi);
    p.drawText(r, Qt::AlignCenter, harfler);
}

// The circle in the pop-up's header, in the reverse colours of the button's: white letters on the
// primary colour.
class BasHarfDairesi : public QWidget {
public:
    BasHarfDairesi(const QString& harfler, QWidget* parent) : QWidget(parent), harfler_(harfler)
    {
        // A fixed square, because daireCiz draws an ellipse into the whole rectangle and only
        // equal sides make it a circle.
        setFixedSize(36, 36);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        daireCiz(p, QRectF(rect()), Tema::Palet::birincil, Qt::white, harfler_);
    }

private:
    QString harfler_;
};

// One entry of the pop-up; hover fills it lightly.
class MenuOgesi : public QAbstractButton {
public:
    MenuOgesi(const QString& ikon, const QString& metin, const QColor& renk, QWidget* parent)
        : QAbstractButton(parent), ikon_(ikon), renk_(renk)
    {
        setText(metin);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the entry when the mouse enters or leaves; paintEvent asks underMouse()
        // and would otherwise show an old state.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // Left margin 16, icon 20, gap 12, the text, right margin 24: a text 100 wide asks for
        // 172. It is measured in the font that paintEvent draws with, so the text fits.
        return {16 + 20 + 12 + QFontMetrics(Tema::yazi(font(), 14)).horizontalAdvance(text()) + 24, 48};
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Keys of the number pad carry KeypadModifier, so that one alone still counts as no
        // modifier.
        const bool yalin = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
        if (yalin && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            // Accepted before click(), as the click goes on to close the menu's route; nothing of
            // the entry is touched after it.
            e->accept();
            click();
            return;
        }
        // The menu walks its entries.
        if (yalin && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
            // An ignored key goes to the parent widget, whose keyPressEvent picks the next entry.
            // QAbstractButton would move the focus by its own rules instead.
            e->ignore();
            return;
        }
        QAbstractButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Focus gets the same fill as hover, so the entry reached by keyboard can be seen.
        if (underMouse() || hasFocus()) p.fillRect(rect(), Tema::Kabuk::satirUzerinde);
        p.drawPixmap(QPointF(16, (height() - 20) / 2.0), Ikon::pixmap(ikon_, renk_, 20, devicePixelRatioF()));
        p.setFont(Tema::yazi(font(), 14));
        p.setPen(renk_);
        p.drawText(QRectF(16 + 20 + 12, 0, width() - 48, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QString ikon_;
    QColor renk_;
};

}  // namespace

KullaniciMenuButonu::KullaniciMenuButonu(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("kullaniciMenuButonu"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setToolTip(QStringLiteral("Kullanıcı menüsü"));
}

// Name, initials and layout are set together. The width depends on the name and on genis, so the
// layout is told to ask sizeHint again before the repaint.
void KullaniciMenuButonu::ayarla(const QString& basHarfler, const QString& adSoyadi, bool genis)
{
    basHarfler_ = basHarfler;
    adSoyadi_ = adSoyadi;
    genis_ = genis;
    updateGeometry();
    update();
}

QSize KullaniciMenuButonu::sizeHint() const
{
    if (!genis_) return {kDaire + 16, 48};
    const QFont f = Tema::yazi(font(), 14, QFont::Medium);
    // A long name is capped at 220 here and elided in paintEvent.
    const int ad = std::min(220, QFontMetrics(f).horizontalAdvance(adSoyadi_));
    // A few pixels of slack so rounding never elides a name that fits.
    return {8 + kDaire + (ad > 0 ? 10 + ad + 4 : 0) + 4 + 20 + 6, 48};
}

void KullaniciMenuButonu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // 4 pixels stay free above and below: at a height of 48 the pill is 40 high, with round ends
    // of radius 20.
    const QRectF alan = QRectF(rect()).adjusted(0, 4, 0, -4);
    if (underMouse() || isDown() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? Tema::Kabuk::ustOrtuBasili : Tema::Kabuk::ustOrtu);
        p.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    }
    const qreal x0 = genis_ ? 8 : (width() - kDaire) / 2.0;
    daireCiz(p, QRectF(x0, (height() - kDaire) / 2.0, kDaire, kDaire), Qt::white, Tema::Palet::birincil, basHarfler_);
    if (!genis_) return;
    const QFont f = Tema::yazi(font(), 14, QFont::Medium);
    p.setFont(f);
    p.setPen(Qt::white);
    qreal x = x0 + kDaire;
    if (!adSoyadi_.isEmpty()) {
        x += 10;
        // What the arrow and its margins leave for the name. At the 184 of the sizeHint example x
        // is 50 and w is 104: the name's 100 and the slack of 4.
        const int w = width() - int(x) - 4 - 20 - 6;
        p.drawText(QRectF(x, 0, w, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(f).elidedText(adSoyadi_, Qt::ElideRight, w));
        // Moves on by the whole space, not by the text's width, so the arrow keeps to the right
        // edge when the button is wider than its name.
        x += w;
    }
    p.drawPixmap(QPointF(x + 4, (height() - 20) / 2.0), Ikon::pixmap(QStringLiteral("arrow_drop_down"), Qt::white, 20, devicePixelRatioF()));
}

KullaniciMenu::KullaniciMenu(const QString& basHarfler, const QString& adSoyadi, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("kullaniciMenu"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 8, 0, 8);
    l->setSpacing(0);

    auto* baslik = new QWidget(this);
    baslik->setObjectName(QStringLiteral("menuBasligi"));
    baslik->setEnabled(false);
    auto* bl = new QHBoxLayout(baslik);
    bl->setContentsMargins(16, 8, 24, 12);
    bl->setSpacing(12);
    bl->addWidget(new BasHarfDairesi(basHarfler, baslik));
    auto* ad = new QLabel(adSoyadi, baslik);
    ad->setObjectName(QStringLiteral("menuAdSoyadi"));
    // A name that contains markup is shown as typed.
    ad->setTextFormat(Qt::PlainText);
    ad->setFont(Tema::yazi(ad->font(), 14, QFont::Bold));
    // Disabled on purpose (the header is not an entry) but drawn in full colour.
    QPalette adRengi = ad->palette();
    // QPalette::All covers the disabled group as well, which is the one this label is drawn with.
    adRengi.setColor(QPalette::All, QPalette::WindowText, Tema::Palet::metin);
    ad->setPalette(adRengi);
    bl->addWidget(ad, 1);
    l->addWidget(baslik);

    auto* ayirici = new QFrame(this);
    ayirici->setFixedHeight(1);
    Tema::rolVer(ayirici, QStringLiteral("ayirici"));
    l->addWidget(ayirici);
    l->addSpacing(4);

    const QColor metin = Tema::Palet::metin;
    // The order here is the order on screen and in ogeler_, so Up and Down follow what the user
    // sees.
    const struct {
        const char* ad;
        const char* ikon;
        QString metin;
        QColor renk;
        Deger deger;
    } ogeler[] = {
        {"menuSifre", "key", QStringLiteral("Şifremi Değiştir"), metin, sifre},
        {"menuOturumlar", "devices", QStringLiteral("Oturumlarım"), metin, oturumlar},
        {"menuCikis", "logout", QStringLiteral("Çıkış Yap"), Tema::Palet::tehlike, cikis},
    };
    for (const auto& o : ogeler) {
        auto* b = new MenuOgesi(QString::fromLatin1(o.ikon), o.metin, o.renk, this);
        b->setObjectName(QString::fromLatin1(o.ad));
        // Copied for the lambda, which outlives this table.
        const int deger = o.deger;
        connect(b, &QAbstractButton::clicked, this, [this, deger] {
            // Looked up at the click, since the menu can be constructed without a parent; with no
            // Navigator found the click does nothing.
            if (Navigator* nav = Navigator::of(this)) nav->closeRoute(this, deger);
        });
        l->addWidget(b);
        ogeler_.append(b);
    }
    // Holds the keyboard between the entries, as a menu with none active yet; not a Tab stop.
    setFocusPolicy(Qt::ClickFocus);
}

void KullaniciMenu::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The menu itself takes the focus, not an entry, so the first Down lands on the first entry.
    setFocus(Qt::PopupFocusReason);
}

void KullaniciMenu::keyPressEvent(QKeyEvent* e)
{
    const bool yalin = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    // An empty list is turned away here too, which keeps the modulo by n below from dividing by
    // zero.
    if (!yalin || (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) || ogeler_.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    // From none, Down gives the first entry and Up the last; past either end it comes round.
    const qsizetype n = ogeler_.size();
    // While the menu itself has the focus the cast gives null, which is not in the list, so simdi
    // is -1.
    const qsizetype simdi = ogeler_.indexOf(qobject_cast<QAbstractButton*>(focusWidget()));
    const qsizetype adim = e->key() == Qt::Key_Down ? 1 : -1;
    // With three entries, Down on the last gives (2 + 1 + 3) % 3 = 0 and Up on the first (0 - 1 +
    // 3) % 3 = 2. Adding n keeps the left side from going negative, as % in C++ keeps the sign.
    const qsizetype i = simdi < 0 ? (adim > 0 ? 0 : n - 1) : (simdi + adim + n) % n;
    ogeler_[i]->setFocus(e->key() == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
