#pragma once

// rand() % n as the battle rules use it, drawn where it stands. A modulus of
// 0 (possible only with extreme statistics) counts as 0 instead of failing;
// a negative modulus behaves as C++'s % does (a result from 0 to -n - 1).
int randomModulo(int n);

// x * x, held below a ceiling so that absurd LUCK values from a bad table
// cannot overflow the damage sums.
int cappedSquare(int x);
