# Deployment settings: addresses of the service. Defaults sit under a reserved example domain;
# a real build sets them on the cmake command line.
set(VELOR_DEMO_SERVER "https://demo.velordervo.example" CACHE STRING "Default demonstration server address")
set(VELOR_SERVICE_DOMAIN "velordervo.example" CACHE STRING "Domain under which each company has its own address")
set(VELOR_RETIRED_SERVERS "https://eski1.velordervo.example;https://eski2.velordervo.example;https://eski3.velordervo.example"
    CACHE STRING "Retired server addresses, replaced by the demonstration server")
