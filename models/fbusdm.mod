Tracova_MODEL_V 1.3

modelname : FBUS_DM
modelflag : 5
seqevents : 8
samplingfrequences : (8) 50000000 25000000 10000000 5000000 2500000 1250000 500000 100000

setupindex (12) : 240 253 254 3 241 242 4 0 1 2 253 255
statelistindex (14) : 240 243 253 254 3 241 242 4 0 1 2 244 253 255
timinglistindex (19) : 240 243 253 254 241 242 0 1 7 8 9 10 11 12 13 17 244 253 255
waveindex (15) : 254 241 242 17 18 0 1 2 3 4 5 6 10 253 255

maxwaveindex : 19
samplewidth : 13
qtybyte : 23

address bytes (4) : 3 2 1 0 Address Bits:|AD31*..AD00*|in|the|connection|phase
data bytes (4) : 7 6 5 4 Data Bits:|AD31*..AD00*|in|the|data|phase
adda bytes (8) : 3 2 1 0 7 6 5 4 Address|Data Bits:|address,|data
reltime bytes (2) : 14 13
abstime bytes (8) : 15 16 17 18 19 20 21 22

wave bytes (3) : 10 11 12
    AS*       AK*       AI*       DS*       DK*       DI*       ET*       RE*       00
    RQ0*      RQ1*      GR*       PE*       CA0*      CA1*      CA2*      CP*       00
    ExtIn0    null      null      null      null      null      null      null      00

fielddefinitions (21) :
CM7:0       Bits:|CM7*..CM0*,|1|is|asserted    1 0701a (8) 64 65 66 67 68 69 70 71  0
ST7:0       Bits:|ST7*..ST0*,|1|is|asserted    1 0701a (8) 72 73 74 75 76 77 78 79  0
CA2:0*      Bits:|CA2*..CA0*                   1 0301c (3) 92 93 94  0
Phase       Bits:|the|phase|of|the|transaction 0 03110 (2) 97 98  1 (4)
    Connect 0 3
    Data    1 3
    Disconn 2 3
    Arbitr  3 3
Cycle       Bits:|CM4*|of|the|connection|phase 0 03100 (1) 99  1 (2)
    Read  0 1
    Write 1 1
sync        null                               0 00004 (1) 102  0
search      null                               0 00004 (1) 103  0
AS*         Bits:|AS*                          0 03004 (1) 80  0
AK*         Bits:|AK*                          0 03004 (1) 81  0
AI*         Bits:|AI*                          0 03004 (1) 82  0
DS*         Bits:|DS*                          0 03004 (1) 83  0
DK*         Bits:|DK*                          0 03004 (1) 84  0
DI*         Bits:|DI*                          0 03004 (1) 85  0
ET*         Bits:|ET*                          0 03004 (1) 86  0
RE*         Bits:|RE*                          0 03004 (1) 87  0
RQ0*        Bits:|RQ0*                         0 03004 (1) 88  0
RQ1*        Bits:|RQ1*                         0 03004 (1) 89  0
GR*         Bits:|GR*                          0 03004 (1) 90  0
PE*         Bits:|PE*                          0 03004 (1) 91  0
CP*         Bits:|CP*                          0 03004 (1) 95  0
ExtIn0      Bits:|ExtIn0                       0 03004 (1) 96  0
