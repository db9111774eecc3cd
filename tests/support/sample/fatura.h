#pragma once

// The sample invoices grown for the benchmarks and for trying long lists by hand.
#include <QString>

#include <map>

namespace ornek {

// An invoice's figures as its own lines give them, the ones its list shows.
struct FaturaOzeti {
    double matrah = 0;
    double kdv = 0;
    double toplam = 0;
    int kalem = 0;
    QString fisNo;
    QString belgeNo;  // the e-invoice number, empty before sending
};
// Every invoice by id. Takes the invoice books' lock: call it holding no other.
std::map<int, FaturaOzeti> faturaOzetleri();

// Sales invoices up to `adet` in all, spread over the last year, on the sample's accounts; every
// third one sent as an e-invoice.
void buyukFaturalar(int adet);

}  // namespace ornek
