#include "SharingContractFixture.h"

#include "moc_SharingContractFixture.cpp"
