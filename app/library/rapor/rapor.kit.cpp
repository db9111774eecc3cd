#include "library/rapor/rapor.kit.h"

#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/tarih.secici.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString rgba(const QColor& c, qreal alfa)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alfa);
}

QToolButton* ikonDugmesi(const QString& ad, const QString& glif, const QString& ipucu, bool tonal)
{
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(Ikon::icon(glif, CorporateTheme::primary, 22));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(!tonal);
    b->setCursor(Qt::PointingHandCursor);
    if (tonal)
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 18px; padding: 7px; }")
                             .arg(Tema::Renk::secimZemin.name()));
    return b;
}

}  // namespace

RaporBaslik::RaporBaslik(RaporBaslikAyarlari ayarlar, QWidget* parent) : QFrame(parent), a_(std::move(ayarlar))
{
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(12);

    auto* karo = new QLabel;
    karo->setObjectName(QStringLiteral("raporIkon"));
    karo->setFixedSize(44, 44);
    karo->setAlignment(Qt::AlignCenter);
    karo->setPixmap(Ikon::pixmap(a_.ikon, Qt::white, 24, devicePixelRatioF()));
    const QColor r = a_.renk.isValid() ? a_.renk : CorporateTheme::primary;
    karo->setStyleSheet(QStringLiteral("QLabel { border-radius: 12px; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                       "stop:0 %1, stop:1 %2); }")
                            .arg(rgba(r, 1.0), rgba(r, 0.7)));
    satir->addWidget(karo, 0, Qt::AlignTop);

    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto* baslik = new QLabel(a_.baslik);
    baslik->setObjectName(QStringLiteral("raporBaslik"));
    baslik->setTextFormat(Qt::PlainText);
    Tema::uygula(baslik, Tema::MetinRolu::SayfaBasligi);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* alt = new QLabel(a_.altBaslik);
    alt->setObjectName(QStringLiteral("raporAltBaslik"));
    alt->setTextFormat(Qt::PlainText);
    alt->setWordWrap(true);
    Tema::uygula(alt, Tema::MetinRolu::Ikincil);
    // At most two lines: the label never grows past them.
    alt->setMaximumHeight(alt->fontMetrics().lineSpacing() * 2 + 2);
    alt->setToolTip(a_.altBaslik);
    metinler->addWidget(baslik);
    metinler->addWidget(alt);
    satir->addLayout(metinler, 1);

    if (a_.onExcel) {
        auto* excel = ikonDugmesi(QStringLiteral("raporExcel"), QStringLiteral("table_view"), QStringLiteral("Excel'e aktar"), true);
        connect(excel, &QToolButton::clicked, this, [this] { if (a_.onExcel) a_.onExcel(); });
        satir->addWidget(excel);
    }
    auto* yenile = ikonDugmesi(QStringLiteral("raporYenile"), QStringLiteral("refresh"), QStringLiteral("Yenile"), false);
    connect(yenile, &QToolButton::clicked, this, [this] { if (a_.onYenile) a_.onYenile(); });
    satir->addWidget(yenile);
}

RaporArama::RaporArama(const QString& ipucu, std::function<void(const QString&)> onChanged, QWidget* parent)
    : QFrame(parent), kutu_(new QLineEdit)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    kutu_->setObjectName(QStringLiteral("raporArama"));
    kutu_->setPlaceholderText(ipucu);
    kutu_->setClearButtonEnabled(true);
    kutu_->addAction(Ikon::icon(QStringLiteral("search"), CorporateTheme::label, 20), QLineEdit::LeadingPosition);
    kutu_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 8px; padding: 5px 6px; background: white; }")
                             .arg(CorporateTheme::border.name()));
    l->addWidget(kutu_);
    connect(kutu_, &QLineEdit::textChanged, this, [f = std::move(onChanged)](const QString& t) {
        if (f) f(t);
    });
}

RaporTarihKutu::RaporTarihKutu(const QString& etiket, std::optional<QDate> tarih, std::function<void()> onTap,
                               QWidget* parent)
    : QFrame(parent), deger_(new QLabel), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("raporTarihKutu"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(etiket);
    setStyleSheet(QStringLiteral("RaporTarihKutu { border: 1px solid %1; border-radius: 8px; background: white; }"
                                 "RaporTarihKutu:focus { border-color: %2; }")
                      .arg(CorporateTheme::border.name(), CorporateTheme::primary.name()));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(10, 4, 10, 4);
    auto* ikon = new QLabel;
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("calendar_today"), CorporateTheme::label, 18, devicePixelRatioF()));
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(0);
    auto* e = new QLabel(etiket);
    e->setTextFormat(Qt::PlainText);
    Tema::uygula(e, Tema::MetinRolu::Ikincil);
    deger_->setObjectName(QStringLiteral("raporTarihDeger"));
    Tema::uygula(deger_, Tema::MetinRolu::Govde);
    metinler->addWidget(e);
    metinler->addWidget(deger_);
    l->addWidget(ikon);
    l->addLayout(metinler, 1);
    setTarih(tarih);
}

void RaporTarihKutu::setTarih(std::optional<QDate> tarih)
{
    deger_->setText(tarihKisa(tarih));
}

void RaporTarihKutu::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onTap_) onTap_();
    QFrame::mouseReleaseEvent(e);
}

void RaporTarihKutu::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onTap_) {
        onTap_();
        return;
    }
    QFrame::keyPressEvent(e);
}

RaporNot::RaporNot(const QString& metin, bool uyari, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("raporNot"));
    const QColor r = uyari ? QColor(0xF5, 0x7C, 0x00) : QColor(0x02, 0x77, 0xBD);
    setStyleSheet(QStringLiteral("#raporNot { background: %1; border: 1px solid %2; border-radius: 10px; }")
                      .arg(rgba(r, 0.08), rgba(r, 0.30)));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 10, 12, 10);
    l->setSpacing(10);
    auto* ikon = new QLabel;
    ikon->setObjectName(QStringLiteral("raporNotIkon"));
    ikon->setProperty("uyari", uyari);
    const QColor ikonRengi = uyari ? QColor(0xFF, 0xA0, 0x00) : r;
    ikon->setPixmap(Ikon::pixmap(uyari ? QStringLiteral("warning") : QStringLiteral("info"), ikonRengi, 20, devicePixelRatioF()));
    auto* m = new QLabel(metin);
    m->setObjectName(QStringLiteral("raporNotMetin"));
    m->setTextFormat(Qt::PlainText);
    m->setWordWrap(true);
    Tema::uygula(m, Tema::MetinRolu::Govde);
    l->addWidget(ikon, 0, Qt::AlignTop);
    l->addWidget(m, 1);
}

QCoro::Task<std::optional<QDateTime>> raporTarihSec(QWidget* baglam, QDate ilk, QString yardim)
{
    Q_UNUSED(baglam);  // the picker stands on the root navigator
    TarihSeciciAyarlari a;
    a.baslangic = ilk;
    a.yardim = std::move(yardim);
    const std::optional<QDate> secilen = co_await tarihSec(std::move(a));
    if (!secilen) co_return std::nullopt;
    co_return QDateTime(*secilen, QTime(0, 0));
}
