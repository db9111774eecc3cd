#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.durum.h"

class QPushButton;

// The company's service statuses. With the permission to add statuses a row opens its editor
// and the plus button adds one; without it the rows can only be read.
//
// Objects: "durumlar", "yeniDurum" (the plus button).
class Durumlar : public ListeSayfasi<EntDurum> {
    Q_OBJECT
public:
    explicit Durumlar(QWidget* parent = nullptr);

    // The flag "durumEkleyebilsin" of the permission document: true or absent allows.
    [[nodiscard]] static bool ekleyebilir();
    // The editor for the status (none: a new one); the list loads again when it closes.
    Kit::Gorev yonetimDialog(std::optional<EntDurum> durum);
    [[nodiscard]] QPushButton* yeniButonu() const { return yeni_; }

private:
    QPushButton* yeni_ = nullptr;
};

// Adds or changes one status: its name and description. Closes with true once the server saved it.
//
// Objects: "durumYonetim", "durumAdi", "durumAciklamasi", "kaydet".
class DurumYonetim : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit DurumYonetim(std::optional<EntDurum> durum, QWidget* parent = nullptr);
    [[nodiscard]] const EntDurum& durum() const { return durum_; }

private:
    EntDurum durum_;
};
