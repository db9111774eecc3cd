#include "dashboard.h"

#include <QLabel>
#include <QVBoxLayout>

Dashboard::Dashboard(DashboardDurumu* durum, std::function<void(int)> sayfaSecId,
                     std::function<void(const EntSayfa&)> sayfaSec, QWidget* parent)
    : QWidget(parent), durum_(durum), sayfaSecId_(std::move(sayfaSecId)), sayfaSec_(std::move(sayfaSec))
{
    setObjectName(QStringLiteral("dashboard"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Anasayfa"), this));
}

Dashboard::~Dashboard() = default;

void Dashboard::yenile() {}
