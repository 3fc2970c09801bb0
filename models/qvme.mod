Tracova_MODEL_V 1.3

modelname : QVME
modelflag : 7
seqevents : 8
samplingfrequences : (8) 50000000 25000000 10000000 5000000 2500000 1250000 500000 100000

setupindex (14) : 240 253 254 241 242 0 1 2 3 4 5 6 253 255
statelistindex (15) : 240 243 253 254 4 245 0 1 2 3 5 6 244 253 255
timinglistindex (21) : 240 243 253 254 245 0 14 15 16 17 18 20 22 21 23 6 7 5 244 253 255
waveindex (18) : 254 241 40 242 24 26 25 27 28 6 37 7 30 42 43 41 253 255

maxwaveindex : 43
samplewidth : 15
qtybyte : 24

address bytes (4) : 3 2 1 0 Address Bits:|A31..A00
data bytes (4) : 7 6 5 4 Data Bits:|D31..D00
adda bytes (8) : 3 2 1 0 7 6 5 4 Address|||Data Bits:|A31..A00,|D31..D00
reltime bytes (2) : 15 13
abstime bytes (8) : 16 17 18 19 20 21 22 23

wave bytes (6) : 8 9 10 11 12 14
    AM0       AM1       AM2       AM3       AM4       AM5       WRITE*    IACK*     00
    IRQ1*     IRQ2*     IRQ3*     IRQ4*     IRQ5*     IRQ6*     IRQ7*     SYSFAIL*  00
    BR0*      BR1*      BR2*      BR3*      BG0*      BG1*      BG2*      BG3*      00
    AS*       DS0*      DS1*      DTACK*    BERR*     RETRY*    BBSY*     BCLR*     00
    IACKIN*   IACKOUT*  ACFAIL*   SYSRES*   null      null      null      null      00
    null      SYSCLK    LWORD*    null      null      null      ExtIn0    D64       00

fielddefinitions (33) :
AM          Bits:|AM5..AM0                                    1 0711a (6) 64 65 66 67 68 69  1 (32)
    A16usr   29 3f
    A16lock  2c 3f
    A16sup   2d 3f
    A24mblt  38 3f
    A24data  39 3f
    A24prog  3a 3f
    A24blt   3b 3f
    A24Smblt 3c 3f
    A24Sdata 3d 3f
    A24Sprog 3e 3f
    A24Sblt  3f 3f
    A24lock  32 3f
    A32mblt  08 3f
    A32data  09 3f
    A32prog  0a 3f
    A32blt   0b 3f
    A32Smblt 0c 3f
    A32Sdata 0d 3f
    A32Sprog 0e 3f
    A32Sblt  0f 3f
    A32lock  05 3f
    A40      34 3f
    A40lock  35 3f
    A40blt   37 3f
    A64mblt  00 3f
    A64      01 3f
    A64blt   03 3f
    A64lock  04 3f
    CR/CSR   2f 3f
    2eVME6U  20 3f
    2eVME3U  21 3f
    User     10 30
Size        Bits:|D64,|A01,|DS1*,|DS0*,|LWORD*                0 03110 (5) 114 89 90 1 119  1 (9)
    LWORD  00 1f
    WORD   01 17
    UBYTE  03 17
    LBYTE  05 17
    UAT0-2 02 17
    UAT1-3 04 17
    UAT1-2 08 1f
    ADO    06 06
    D64    10 10
Cycle       Bits:|mux64*,|rmw,|Block,|IACK*,|WRITE*           0 03110 (5) 70 71 101 100 102  1 (9)
    IACK   00 02
    RdMBLT 07 17
    WrMBLT 06 17
    RdRMW  1b 1b
    WrRMW  1a 1b
    RdBLT  07 07
    WrBLT  06 07
    Read   03 03
    Write  02 03
Status      Bits:|RETRY*,|BERR*,|DTACK*                       0 03110 (3) 91 92 93  1 (4)
    BERR  0 2
    RETRY 0 4
    OK    0 1
    NoAck 7 7
Master      Bits:|BG3*..BG0*,|the|level|that|was|granted|last 0 03110 (4) 84 85 86 87  1 (5)
    BG3  0 8
    BG2  0 4
    BG1  0 2
    BG0  0 1
    None f f
IRQ7:1*     Bits:|IRQ7*..IRQ1*                                1 0781c (7) 72 73 74 75 76 77 78  0
BR3:0*      Bits:|BR3*..BR0*                                  1 0781c (4) 80 81 82 83  0
BG3:0*      Bits:|BG3*..BG0*                                  1 0701c (4) 84 85 86 87  0
Block       Bits:|the|cycle|is|part|of|a|block|transfer       0 03004 (1) 101  0
rmw         null                                              0 00004 (1) 100  0
mux64*      null                                              0 00004 (1) 102  0
lword*      null                                              0 00004 (1) 114  0
sync        null                                              0 00004 (1) 103  0
search      null                                              0 00004 (1) 112  0
AS*         Bits:|AS*                                         0 03004 (1) 88  0
DS1*        Bits:|DS1*                                        0 03004 (1) 90  0
DS0*        Bits:|DS0*                                        0 03004 (1) 89  0
DTACK*      Bits:|DTACK*                                      0 03004 (1) 91  0
BERR*       Bits:|BERR*                                       0 03004 (1) 92  0
RETRY*      Bits:|RETRY*                                      0 03004 (1) 93  0
WRITE*      Bits:|WRITE*                                      0 03004 (1) 70  0
IACK*       Bits:|IACK*                                       0 03004 (1) 71  0
LWORD*      Bits:|LWORD*                                      0 03004 (1) 114  0
BBSY*       Bits:|BBSY*                                       0 03004 (1) 94  0
BCLR*       Bits:|BCLR*                                       0 03004 (1) 95  0
IACKIN*     Bits:|IACKIN*                                     0 03004 (1) 96  0
IACKOUT*    Bits:|IACKOUT*                                    0 03004 (1) 97  0
SYSFAIL*    Bits:|SYSFAIL*                                    0 03004 (1) 79  0
ACFAIL*     Bits:|ACFAIL*                                     0 03004 (1) 98  0
SYSRES*     Bits:|SYSRES*                                     0 03004 (1) 99  0
SYSCLK      Bits:|SYSCLK                                      0 03004 (1) 113  0
ExtIn0      Bits:|ExtIn0                                      0 03004 (1) 118  0
D64         Bits:|the|cycle|moves|64-bit|data                 0 03004 (1) 119  0
