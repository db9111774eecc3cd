#include "pages/teklifler/teklif.kalem.modeli.h"

#include "library/bicim/islemler.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/liste.kart.h"
#include "pages/teklifler/teklif.hesap.h"

void TeklifKalemModeli::setSatirlar(QList<EntTeklifDetay> satirlar, bool dolar)
{
    // Same number of rows (a price or a total changed): the rows repaint, the view keeps its
    // layout and its current row.
    if (satirlar.size() == satirlar_.size()) {
        satirlar_ = std::move(satirlar);
        dolar_ = dolar;
        if (!satirlar_.isEmpty()) Q_EMIT dataChanged(index(0), index(int(satirlar_.size()) - 1));
        return;
    }
    beginResetModel();
    satirlar_ = std::move(satirlar);
    dolar_ = dolar;
    endResetModel();
}

int TeklifKalemModeli::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(satirlar_.size());
}

QVariant TeklifKalemModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= satirlar_.size()) return {};
    const EntTeklifDetay& d = satirlar_.at(index.row());
    switch (role) {
    case ListeKartRol::Baslik: {
        const QString ad = d.stokAdi.value_or(QString());
        return QStringLiteral("%1. %2").arg(index.row() + 1).arg(ad.isEmpty() ? QStringLiteral("(İsimsiz kalem)") : ad);
    }
    case ListeKartRol::Ikon: {
        static const QIcon tutamak = Ikon::icon(QStringLiteral("drag_indicator"), Tema::Palet::ikincil, 20);
        return tutamak;
    }
    case ListeKartRol::IkonRengi: return Tema::Palet::ikincil;
    case ListeKartRol::AltYazi: {
        QString s = TeklifHesap::miktarMetni(d.stokMiktar.value_or(1)) + QStringLiteral(" × ") +
                    Islemler::fiyatFormat(d.stokBirimFiyat.value_or(0));
        const QString birim = d.stokBirimAdi.value_or(QString());
        if (!birim.isEmpty()) s += QLatin1Char(' ') + birim;
        return s;
    }
    case ListeKartRol::SagOgeler: {
        static const QIcon duzenle = Ikon::icon(QStringLiteral("edit"), Tema::Palet::birincil, 20);
        static const QIcon sil = Ikon::icon(QStringLiteral("delete"), Tema::Palet::silIkonu, 20);
        const QString toplam = Islemler::fiyatFormat(d.stokSatirToplam.value_or(0)) + QLatin1Char(' ') + TeklifHesap::paraSembolu(dolar_ ? 2 : 1);
        if (!duzenlenebilir_) return QVariant::fromValue(QList<ListeKartSagOge>{{.ikon = {}, .metin = toplam, .renk = Tema::Palet::metin}});
        return QVariant::fromValue(QList<ListeKartSagOge>{
            {.ikon = {}, .metin = toplam, .renk = Tema::Palet::metin},
            {.ikon = duzenle, .metin = {}, .renk = Tema::Palet::birincil, .ipucu = QStringLiteral("Düzenle"), .eylem = QStringLiteral("duzenle")},
            {.ikon = sil, .metin = {}, .renk = Tema::Palet::silIkonu, .ipucu = QStringLiteral("Sil"), .eylem = QStringLiteral("sil")}});
    }
    case ListeKartRol::Veri: return index.row();
    case ListeKartRol::Secili: return false;
    default: return {};
    }
}
