#include "SharingContractFixture.h"
