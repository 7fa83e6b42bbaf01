#pragma once
// The ads library's entry point lives in services/ads; start-up reaches it through this header.

#include "services/ads/AdManager.h"
