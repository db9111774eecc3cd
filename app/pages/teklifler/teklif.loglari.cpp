#include "pages/teklifler/teklif.loglari.h"

#include "library/classes/islemler.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"

#include <QToolButton>

TeklifLoglari::TeklifLoglari(qint64 teklifId, std::optional<QString> musteriAdi, QWidget* parent)
    : SayfaTabani(baslikMetni(musteriAdi), parent), teklifId_(teklifId)
{
    setObjectName(QStringLiteral("teklifLoglari"));
    liste_ = new ListeKartListesi(this);
    liste_->setObjectName(QStringLiteral("logListesi"));
    ListeKartGorunum g;
    g.altYaziSatir = 3;
    liste_->kartDelegate()->setGorunum(g);
    liste_->setMinimumHeight(120);
    setIcerik(liste_);
    setBosGorunum(QStringLiteral("Bu teklif için kayıtlı işlem bulunmuyor."), QStringLiteral("history"));

    QToolButton* kapat = eylemEkle(QStringLiteral("close"), QStringLiteral("Kapat"), QStringLiteral("kapat"));
    connect(kapat, &QToolButton::clicked, this, [this] { SayfaTabani::kapat(); });

    SayfaTabani::yukleyici([this] { return TeklifServis().loglariGetir(teklifId_); },
                           [this](ListeYaniti<EntTeklifLog> l) {
                               if (l.basarisiz()) {
                                   setHataMetni(l.hata());
                                   return Durum::Hata;
                               }
                               QList<ListeKart> kartlar;
                               kartlar.reserve(l.size());
                               for (const EntTeklifLog& x : l) kartlar.append(kart(x));
                               liste_->kartModeli()->setKartlar(std::move(kartlar));
                               // As high as the entries, up to a screenful.
                               int h = 8;
                               for (int i = 0; i < liste_->model()->rowCount(); ++i) h += liste_->sizeHintForRow(i);
                               liste_->setMinimumHeight(std::min(h, 520));
                               return l.isEmpty() ? Durum::Bos : Durum::Icerik;
                           });
}

QString TeklifLoglari::baslikMetni(const std::optional<QString>& musteriAdi)
{
    QString b = QStringLiteral("İşlem Geçmişi");
    if (musteriAdi) b += QStringLiteral(" - ") + *musteriAdi;
    return b;
}

ListeKart TeklifLoglari::kart(const EntTeklifLog& l)
{
    static const QIcon ekleme = Ikon::icon(QStringLiteral("add_circle"), Tema::Renk::koyuYesil, 20);
    static const QIcon duzenleme = Ikon::icon(QStringLiteral("edit"), Tema::Renk::turuncu, 20);
    const bool eklendi = l.islem == QStringLiteral("Ekleme");
    // The server keeps the time as text; one that is not a date shows as the format's zero date.
    const std::optional<Tarih> t = l.tarih ? Tarih::parse(QStringView(*l.tarih)) : std::nullopt;
    const QString zaman = Islemler::tarihFormat(t ? QVariant(t->zaman) : QVariant(), {}, true);
    QString alt = l.kullaniciAdi.value_or(QStringLiteral("Bilinmeyen"));
    if (l.aciklama && !l.aciklama->isEmpty()) alt += QLatin1Char('\n') + *l.aciklama;
    return ListeKart{.ikon = eklendi ? ekleme : duzenleme,
                     .baslik = l.islem.value_or(QString()),
                     .altYazi = alt,
                     .sagWidget = QList<ListeKartSagOge>{{.ikon = {}, .metin = zaman, .renk = CorporateTheme::label}},
                     .onTap = {},
                     .secili = false,
                     .veri = {}};
}
