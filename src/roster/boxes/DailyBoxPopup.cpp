/*
 * Has no method bodies, since the popup's setter is inline.
 */
#include "roster/boxes/DailyBoxPopup.h"

VELK_COMPONENT(DailyBoxPopup);
