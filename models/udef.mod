Tracova_MODEL_V 1.3

modelname : UDEF
modelflag : 5
seqevents : 8
samplingfrequences : (8) 50000000 25000000 10000000 5000000 2500000 1250000 500000 100000

setupindex (9) : 240 253 254 241 242 10 11 253 255
statelistindex (11) : 240 243 253 254 241 242 10 11 244 253 255
timinglistindex (11) : 240 243 253 254 241 242 10 11 244 253 255
waveindex (15) : 254 241 242 0 1 2 3 32 33 34 35 64 65 253 255

maxwaveindex : 65
samplewidth : 9
qtybyte : 19

address bytes (4) : 3 2 1 0 RowA Bits:|P2|pins|A32..A1
data bytes (4) : 7 6 5 4 RowC Bits:|P2|pins|C32..C1
adda bytes (8) : 3 2 1 0 7 6 5 4 RowA||||RowC Bits:|P2|pins|A32..A1,|C32..C1
reltime bytes (2) : 10 9
abstime bytes (8) : 11 12 13 14 15 16 17 18

wave bytes (9) : 0 1 2 3 4 5 6 7 8
    A1        A2        A3        A4        A5        A6        A7        A8        00
    A9        A10       A11       A12       A13       A14       A15       A16       00
    A17       A18       A19       A20       A21       A22       A23       A24       00
    A25       A26       A27       A28       A29       A30       A31       A32       00
    C1        C2        C3        C4        C5        C6        C7        C8        00
    C9        C10       C11       C12       C13       C14       C15       C16       00
    C17       C18       C19       C20       C21       C22       C23       C24       00
    C25       C26       C27       C28       C29       C30       C31       C32       00
    ExtIn0    ExtIn1    null      null      null      null      null      null      00

fielddefinitions (12) :
A8:1        Bits:|A8:1   0 07012 (8) 0 1 2 3 4 5 6 7  0
A16:9       Bits:|A16:9  0 07012 (8) 8 9 10 11 12 13 14 15  0
A24:17      Bits:|A24:17 0 07012 (8) 16 17 18 19 20 21 22 23  0
A32:25      Bits:|A32:25 0 07012 (8) 24 25 26 27 28 29 30 31  0
C8:1        Bits:|C8:1   0 07012 (8) 32 33 34 35 36 37 38 39  0
C16:9       Bits:|C16:9  0 07012 (8) 40 41 42 43 44 45 46 47  0
C24:17      Bits:|C24:17 0 07012 (8) 48 49 50 51 52 53 54 55  0
C32:25      Bits:|C32:25 0 07012 (8) 56 57 58 59 60 61 62 63  0
sync        null         0 00004 (1) 70  0
search      null         0 00004 (1) 71  0
ExtIn0      Bits:|ExtIn0 0 03004 (1) 64  0
ExtIn1      Bits:|ExtIn1 0 03004 (1) 65  0
