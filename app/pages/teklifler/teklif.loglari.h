#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.teklif.h"

class ListeKartListesi;

// What was done to one quote, by whom and when, as the server recorded it. A dialog page.
class TeklifLoglari : public SayfaTabani {
    Q_OBJECT
public:
    TeklifLoglari(qint64 teklifId, std::optional<QString> musteriAdi, QWidget* parent = nullptr);

    [[nodiscard]] static QString baslikMetni(const std::optional<QString>& musteriAdi);
    [[nodiscard]] static ListeKart kart(const EntTeklifLog& l);
    [[nodiscard]] ListeKartListesi* liste() const { return liste_; }

private:
    qint64 teklifId_;
    ListeKartListesi* liste_ = nullptr;
};
