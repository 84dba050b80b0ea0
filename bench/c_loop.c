/* SPDX-FileCopyrightText: 2026 The pension-estimate developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * The yardstick for the batch: a plain C loop over the same CSV (no quotes,
 * comma-separated, born,sex,made,salary,indexation,yield,year) that computes
 * the same six amounts (the three results, then in today's money at 4 %) in
 * long double, the same operations in the same order, and prints them with
 * two decimals (see amount). No checks, no messages, no encodings: the least a program
 * can do for the same answer. Built and run by bench/cli_vs_c.sh. */
#include <stdio.h>
#include <math.h>
#include <stdlib.h>

static long double growth(long percent) { return (long double)percent / 100.0L + 1.0L; }

static int integerKopecks;

/* Two decimals: printf's %.2Lf (halves to even, the plain way), or with -k the
 * kopecks rounded (halves away from zero, as the program shows them) and
 * printed as whole numbers, printf's form where they outgrow a long long. */
static void amount(long double x)
{
    if (integerKopecks && x < 1e15L) {
        const long long k = llroundl(x * 100.0L);
        printf(",%lld.%02lld", k / 100, k % 100);
    } else {
        printf(",%.2Lf", x);
    }
}

int main(int argc, char *argv[])
{
    integerKopecks = argc > 1 && argv[1][0] == '-' && argv[1][1] == 'k';
    static char line[4096];
    static char out[1 << 16];
    setvbuf(stdout, out, _IOFBF, sizeof out);
    if (!fgets(line, sizeof line, stdin))
        return 1;
    const long double rateBefore = 4.0L / 100.0L, rateFrom = 6.0L / 100.0L;
    while (fgets(line, sizeof line, stdin)) {
        char *p = line;
        const long born = strtol(p, &p, 10);
        const int male = p[1] == 'm';
        p += 3;
        const long made = strtol(p, &p, 10);
        const long salary = strtol(p + 1, &p, 10);
        const long indexation = strtol(p + 1, &p, 10);
        const long yield = strtol(p + 1, &p, 10);
        const long year = strtol(p + 1, &p, 10);

        const long double fund = growth(yield), salaryGrowth = growth(indexation);
        long double yearly = (long double)(salary * 1000 * 12);
        long double sum = (long double)(made * 1000 * 100) / 100.0L, liability = sum;
        const long years = born + (male ? 60 : 55) - year;
        const int contributes = born >= 1967;
        for (long y = year; y < year + (years > 0 ? years : 0); ++y) {
            if (contributes) {
                const long double c = yearly * (y >= 2008 ? rateFrom : rateBefore);
                sum += c;
                liability *= fund;
                liability += c;
                yearly *= salaryGrowth;
            } else {
                liability *= fund;
            }
        }
        long double level = 1.0L;
        const long double inflation = growth(4);
        for (long y = 1; y < years; ++y)
            level *= inflation;
        const long double realSum = years > 0 ? sum / level : sum;
        const long double realLiability = years > 0 ? liability / level : liability;
        printf("%ld,%s,%ld,%ld,%ld,%ld,%ld", born, male ? "m" : "f", made, salary, indexation, yield, year);
        amount(sum);
        amount(liability);
        amount(liability / 228.0L);
        amount(realSum);
        amount(realLiability);
        amount(realLiability / 228.0L);
        putchar('\n');
    }
    return 0;
}
