#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.teklif.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// What was done to one quote, by whom and when, as the server recorded it. A dialog page with
// its own dark header band (history icon, the title cut to the band and whole under the
// pointer, the close button) over the entries.
//
// Objects: "teklifLoglari", "logBasligi" (the band), "logBasligiMetni", "kapat", "logListesi",
// and per entry "log" with "logIkonu", "logIslem", "logTarih", "logKullanici", "logAciklama".
class TeklifLoglari : public SayfaTabani {
    Q_OBJECT
public:
    TeklifLoglari(qint64 teklifId, std::optional<QString> musteriAdi, QWidget* parent = nullptr);

    [[nodiscard]] static QString baslikMetni(const std::optional<QString>& musteriAdi);
    // The header's whole title (the band shows it cut when it is too long).
    [[nodiscard]] const QString& tamBaslik() const { return baslik_; }
    [[nodiscard]] QWidget* liste() const { return liste_; }
    // The entries shown, one widget each, in the server's order.
    [[nodiscard]] QList<QWidget*> kayitlar() const;

private:
    void goster(const QList<EntTeklifLog>& l);

    qint64 teklifId_;
    QString baslik_;
    QScrollArea* kaydirma_ = nullptr;
    QWidget* liste_ = nullptr;
    QVBoxLayout* satirlar_ = nullptr;
};
