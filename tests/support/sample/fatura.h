#pragma once

// The sample invoices grown for the benchmarks and for trying long lists by hand.
namespace ornek {

// Sales invoices up to `adet` in all, spread over the last year, on the sample's accounts; every
// third one sent as an e-invoice.
void buyukFaturalar(int adet);

}  // namespace ornek
