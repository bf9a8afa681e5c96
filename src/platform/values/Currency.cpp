/*
 * Ends an overflow in Currency's arithmetic by throwing a Failure.
 */
#include "platform/values/Currency.h"

#include "platform/values/Failure.h"

void Currency::Throw_Overflow()
{
    throw Failure("Overflow: the amount is too large.");
}
