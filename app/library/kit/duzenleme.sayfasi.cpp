#include "library/kit/duzenleme.sayfasi.h"

#include "library/classes/dairesel.gosterge.h"
#include "library/classes/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/form.govde.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DuzenlemeSayfasi::DuzenlemeSayfasi(const QString& baslik, QWidget* parent) : SayfaTabani(baslik, parent)
{
    kolon_ = new QWidget;
    auto* kl = new QVBoxLayout(kolon_);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(0);
    formHatasi_ = new QLabel(kolon_);
    formHatasi_->setObjectName(QStringLiteral("formHatasi"));
    formHatasi_->setTextFormat(Qt::PlainText);  // server texts
    formHatasi_->setWordWrap(true);
    formHatasi_->setStyleSheet(QStringLiteral("color: %1; padding: 0 4px 12px 4px;").arg(CorporateTheme::tehlike.name()));
    formHatasi_->hide();
    kl->addWidget(formHatasi_);

    auto* sarmal = new QWidget(this);
    auto* sl = new QVBoxLayout(sarmal);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    FormGovdeAyarlari ga;
    ga.bosluk = QMargins(16, 16, 16, 16);
    govde_ = new FormGovde(kolon_, ga, sarmal);
    sl->addWidget(govde_, 1);

    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(16, 8, 16, 16);
    alt->addStretch(1);
    kaydet_ = new QPushButton(QStringLiteral("Kaydet"), sarmal);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    kaydet_->setDefault(true);
    kaydet_->setCursor(Qt::PointingHandCursor);
    connect(kaydet_, &QPushButton::clicked, this, &DuzenlemeSayfasi::kaydet);
    gosterge_ = new DaireselGosterge(kaydet_, 18);
    gosterge_->setObjectName(QStringLiteral("kaydetGostergesi"));
    gosterge_->resize(18, 18);  // in the theme's primary: the disabled plain button is light grey
    gosterge_->hide();
    alt->addWidget(kaydet_);
    sl->addLayout(alt);
    setIcerik(sarmal);
}

QWidget* DuzenlemeSayfasi::alan(const QString& ad, QWidget* alan)
{
    // Made inside the page, so that the field keeps its place in the Tab order: a field moved in
    // from another window would go to the end of it.
    auto* w = new QWidget(this);
    w->setObjectName(ad + QStringLiteral("Alani"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(alan);
    if (!ilkAlan_) ilkAlan_ = alan;
    auto* hata = new QLabel(w);
    hata->setObjectName(ad + QStringLiteral("Hata"));
    hata->setTextFormat(Qt::PlainText);
    hata->setWordWrap(true);
    hata->setStyleSheet(Tema::stil(Tema::MetinRolu::Hata) + QStringLiteral(" padding-left: 4px;"));
    hata->hide();
    l->addWidget(hata);
    hataEtiketleri_.insert(ad, hata);
    return w;
}

FormBolum* DuzenlemeSayfasi::bolumEkle(FormBolumAyarlari ayarlar, const QList<QWidget*>& alanlar)
{
    auto* b = new FormBolum(std::move(ayarlar), alanlar, kolon_);
    kolon_->layout()->addWidget(b);
    // Tab ends on the save button (made before the fields): after the last input of the form.
    for (QWidget* a : alanlar) {
        QList<QWidget*> adaylar{a};
        adaylar += a->findChildren<QWidget*>();
        // A drop-down's popup list is a window of its own: not part of the form's chain.
        for (QWidget* w : adaylar)
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == window()) sonOdak_ = w;
    }
    if (sonOdak_) QWidget::setTabOrder(sonOdak_, kaydet_);
    return b;
}

void DuzenlemeSayfasi::kaydet()
{
    if (kaydediyor_ || !kaydedici_) return;
    kaydetIs();
}

Kit::Gorev DuzenlemeSayfasi::kaydetIs()
{
    kaydediyor_ = true;
    mesgulGoster();
    hatalariGoster({}, {});
    KayitSonucu s = co_await kaydedici_();
    kaydediyor_ = false;
    mesgulGoster();
    if (!s.tamam) {
        hatalariGoster(s.hata, s.alanHatalari);
        co_return;
    }
    degisti_ = false;
    Q_EMIT kaydedildi(s.deger);
    if (s.kapat) kapat(s.deger);
}

void DuzenlemeSayfasi::hatalariGoster(const QString& hata, const QHash<QString, QString>& alanlar)
{
    formHatasi_->setText(hata);
    formHatasi_->setVisible(!hata.isEmpty());
    for (auto it = hataEtiketleri_.cbegin(); it != hataEtiketleri_.cend(); ++it) {
        const QString m = alanlar.value(it.key());
        it.value()->setText(m);
        it.value()->setVisible(!m.isEmpty());
    }
}

QString DuzenlemeSayfasi::alanHatasi(const QString& ad) const
{
    QLabel* l = hataEtiketleri_.value(ad);
    return l && !l->isHidden() ? l->text() : QString();
}

QCoro::Task<bool> DuzenlemeSayfasi::ayrilabilir()
{
    if (!koruma_ || !degisti_) co_return true;
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Değişiklikler kaydedilmedi"),
                                                                QStringLiteral("Kaydedilmemiş değişiklikler silinsin mi?"),
                                                                QStringLiteral("Çık"), true);
    co_return evet;
}

void DuzenlemeSayfasi::geriIstendi()
{
    ayril();
}

Kit::Gorev DuzenlemeSayfasi::ayril()
{
    const bool tamam = co_await ayrilabilir();
    if (tamam) kapat();
}

void DuzenlemeSayfasi::kaydetButonunuKur(const QString& metin, const QString& ikon, const QColor& renk)
{
    kaydet_->setText(metin);
    kaydet_->setIconSize(QSize(20, 20));
    ikon_ = Ikon::icon(ikon, Qt::white, 20);
    gosterge_->setRenk(Qt::white);
    // Disabled it keeps its colour, a little faded: the circle on it tells that it works.
    kaydet_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 16px;"
                                          " padding: 12px 20px; font-weight: 600; }"
                                          "QPushButton:hover { background: %2; }"
                                          "QPushButton:focus { border: 2px solid %3; }"
                                          "QPushButton:disabled { background: %4; color: white; }")
                               .arg(renk.name(), renk.darker(115).name(), renk.darker(160).name(), Tema::rgba(renk, 0.75)));
    mesgulGoster();
}

// While saving the icon gives way to the progress circle, in the icon's place.
void DuzenlemeSayfasi::mesgulGoster()
{
    kaydet_->setEnabled(!kaydediyor_);
    if (kaydediyor_) {
        if (kaydet_->iconSize().width() < 18) kaydet_->setIconSize(QSize(18, 18));
        QPixmap bos(kaydet_->iconSize() * kaydet_->devicePixelRatioF());
        bos.fill(Qt::transparent);
        kaydet_->setIcon(QIcon(bos));
    } else {
        kaydet_->setIcon(ikon_);
    }
    gosterge_->setVisible(kaydediyor_);
    if (!kaydediyor_) return;
    const int ikonW = kaydet_->iconSize().width();
    const int metinW = kaydet_->fontMetrics().horizontalAdvance(kaydet_->text());
    const int x = std::max(4, (kaydet_->width() - ikonW - 4 - metinW) / 2 + (ikonW - gosterge_->width()) / 2);
    gosterge_->move(x, (kaydet_->height() - gosterge_->height()) / 2);
    gosterge_->raise();
}

void DuzenlemeSayfasi::resizeEvent(QResizeEvent* event)
{
    SayfaTabani::resizeEvent(event);
    if (kaydediyor_) mesgulGoster();
}

QWidget* DuzenlemeSayfasi::ilkOdak() const
{
    if (!ilkAlan_) return nullptr;
    // The field itself, or the first input inside it that takes Tab focus.
    QList<QWidget*> adaylar{ilkAlan_};
    adaylar += ilkAlan_->findChildren<QWidget*>();
    for (QWidget* w : adaylar) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) return w->focusProxy() ? w->focusProxy() : w;
    }
    return nullptr;
}
