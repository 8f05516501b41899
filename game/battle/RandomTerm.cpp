/*
 * Draws before testing the modulus, so 0 still advances the random sequence, and squares in long
 * long before capping.
 */
#include "game/battle/RandomTerm.h"

#include <cstdlib>

int randomModulo(int n) {
    int draw = rand();
    if (n == 0) return 0;
    return draw % n;
}

int cappedSquare(int x) {
    const long long ceiling = 100000000LL;
    long long square = static_cast<long long>(x) * x;
    return static_cast<int>(square > ceiling ? ceiling : square);
}
