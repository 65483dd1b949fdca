#include "engine/Window.h"
#include "data/Tables.h"
#include "online/Services.h"
