# Sings a .meow source and prints the samples in sox's .dat format.
# The voice is a stack of harmonics, shaped by three resonances that move from vowel to vowel.

function vowel(name, first, second, third, openness) {
    F1[name] = first; F2[name] = second; F3[name] = third; OPEN[name] = openness
}

# A column's value between the current key and the next.
function glide(column) { return column[key] + (column[key + 1] - column[key]) * blend }

function resonance(hz, centre, width) { return 1 / (1 + ((hz - centre) / width) ^ 2) }

function shape_harmonics(hz,    h, f, upper, power) {
    for (h = 1; h <= HARMONICS; h++) {
        f = h * hz
        upper = 0.8 * resonance(f, glide(f2), 380) + 0.35 * resonance(f, glide(f3), 600)
        weight[h] = (resonance(f, glide(f1), 330) + glide(open) * upper + 0.25 / h ^ 2) / h ^ 0.3
        power += weight[h] ^ 2
    }
    for (h = 1; h <= HARMONICS; h++) weight[h] /= sqrt(power)
}

BEGIN {
    TAU = 6.283185307; HARMONICS = 14
    # A cat's throat is short, so its resonances lie well above a person's.
    vowel("m", 450, 1900, 3600, 0.08)
    vowel("i", 650, 3300, 4600, 1)
    vowel("e", 1000, 2800, 4300, 1)
    vowel("a", 1500, 2200, 4000, 1)
    vowel("o", 1000, 1500, 3600, 0.55)
    vowel("u", 600, 1150, 3300, 0.2)
}

/^[ \t]*(#|$)/ { next }

{
    if (NF != 5 || !($3 in F1) || (keys && $1 <= time[keys])) {
        print FILENAME ":" FNR ": expected a later time, a pitch, a vowel, a volume and a trill" > "/dev/stderr"
        faulty = 1
    }
    keys++
    time[keys] = $1; pitch[keys] = $2; volume[keys] = $4; trill[keys] = $5
    f1[keys] = F1[$3]; f2[keys] = F2[$3]; f3[keys] = F3[$3]; open[keys] = OPEN[$3]
}

END {
    if (faulty || keys < 2) exit 1
    print "; Sample Rate " rate
    print "; Channels 1"
    key = 1
    for (n = 0; n < time[keys] * rate; n++) {
        t = n / rate
        while (t > time[key + 1]) key++
        blend = (t - time[key]) / (time[key + 1] - time[key])
        blend = blend * blend * (3 - 2 * blend)
        # Three unrelated wobbles keep the voice from sounding like a whistle.
        hz = glide(pitch) * (1 + 0.012 * sin(TAU * 7 * t) + 0.005 * sin(TAU * 31 * t) + 0.003 * sin(TAU * 73 * t))
        phase += TAU * hz / rate
        if (n % 16 == 0) shape_harmonics(hz)
        sample = 0
        for (h = 1; h <= HARMONICS; h++) sample += weight[h] * sin(h * phase + 0.4 * h * h)
        flutter = 1 - glide(trill) * (0.5 + 0.5 * sin(TAU * 27 * t))
        printf "%.6f %.6f\n", t, 0.15 * sample * glide(volume) * flutter
    }
}
