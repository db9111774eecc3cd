#include "library/rapor/rapor.kit.h"

#include "library/rapor/rapor.renk.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/tarih.secici.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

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
    auto* alt = alt_ = new QLabel(a_.altBaslik);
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

    excel_ = ikonDugmesi(QStringLiteral("raporExcel"), QStringLiteral("table_view"), QStringLiteral("Excel'e aktar"), true);
    connect(excel_, &QToolButton::clicked, this, [this] { if (a_.onExcel) a_.onExcel(); });
    excel_->setVisible(bool(a_.onExcel));
    satir->addWidget(excel_);
    yenile_ = ikonDugmesi(QStringLiteral("raporYenile"), QStringLiteral("refresh"), QStringLiteral("Yenile"), false);
    connect(yenile_, &QToolButton::clicked, this, [this] { if (a_.onYenile) a_.onYenile(); });
    satir->addWidget(yenile_);
}

void RaporBaslik::setAltBaslik(const QString& metin)
{
    a_.altBaslik = metin;
    alt_->setText(metin);
    alt_->setToolTip(metin);
}

void RaporBaslik::setOnExcel(std::function<void()> onExcel)
{
    a_.onExcel = std::move(onExcel);
    // A hidden button with the keyboard would strand it: give it on to the refresh button.
    if (!a_.onExcel && excel_->hasFocus()) yenile_->setFocus();
    excel_->setVisible(bool(a_.onExcel));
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

RaporNot::RaporNot(const QString& metin, bool uyari, QWidget* parent) : QFrame(parent), ikon_(new QLabel), metin_(new QLabel)
{
    setObjectName(QStringLiteral("raporNot"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 10, 12, 10);
    l->setSpacing(10);
    ikon_->setObjectName(QStringLiteral("raporNotIkon"));
    metin_->setObjectName(QStringLiteral("raporNotMetin"));
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    Tema::uygula(metin_, Tema::MetinRolu::Govde);
    l->addWidget(ikon_, 0, Qt::AlignTop);
    l->addWidget(metin_, 1);
    setNot(metin, uyari);
}

void RaporNot::setNot(const QString& metin, bool uyari)
{
    uyari_ = uyari;
    const QColor r = uyari ? RaporRenk::uyari : RaporRenk::bilgi;
    setStyleSheet(QStringLiteral("#raporNot { background: %1; border: 1px solid %2; border-radius: 10px; }")
                      .arg(rgba(r, 0.08), rgba(r, 0.30)));
    ikon_->setProperty("uyari", uyari);
    const QColor ikonRengi = uyari ? RaporRenk::uyariIkonu : r;
    ikon_->setPixmap(Ikon::pixmap(uyari ? QStringLiteral("warning") : QStringLiteral("info"), ikonRengi, 20, devicePixelRatioF()));
    metin_->setText(metin);
}

QString RaporNot::metin() const { return metin_->text(); }

RaporCipleri::RaporCipleri(const QList<Cip>& cipler, std::function<void(const QString&)> onTap, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("raporCipleri"));
    auto* l = new AkisDuzeni(8, 6, this);
    l->setContentsMargins(0, 0, 0, 0);
    auto f = std::make_shared<std::function<void(const QString&)>>(std::move(onTap));
    for (const Cip& c : cipler) {
        auto* b = new QPushButton(c.etiket, this);
        b->setObjectName(QStringLiteral("raporCipi"));
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %2; border-radius: 8px;"
                                        " padding: 6px 12px; font-weight: 500; }"
                                        "QPushButton:hover { background: %3; }"
                                        "QPushButton:focus { border: 2px solid %4; padding: 5px 11px; }")
                             .arg(Tema::Renk::metin.name(), Tema::Renk::dugmeKenar.name(), Tema::Renk::secimZemin.name(),
                                  CorporateTheme::primary.name()));
        const QString anahtar = c.anahtar;
        connect(b, &QPushButton::clicked, this, [f, anahtar] {
            if (*f) (*f)(anahtar);
        });
        l->addWidget(b);
        dugmeler_.append(b);
    }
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
