#pragma once

#include "protocol/backend/Accounts.h"
#include "protocol/backend/AppKeys.h"
#include "protocol/backend/Catalog.h"
#include "protocol/backend/Mail.h"
#include "protocol/backend/Ranks.h"
#include "protocol/backend/Rows.h"
