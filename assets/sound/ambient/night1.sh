# Crickets in the grass, and a tawny owl.
RATE=16000 CHANNELS=2 LOOP=37000
whistle chirp 22:4350/4250 12 22:4350/4250 12 22:4350/4250 12 24:4350/4200 350
whistle owl 520:730/650 900 90:620/660 170 110:640/690 60 780:720/610

put 0 0 chirp repeat 17 fade h 1.5 -0 2
keep cricket
put 0 -9 cricket $(pan 2)
put 5200 -15 cricket speed 0.91 $(pan 9)
put 11500 -11 cricket speed 1.06 $(pan 6)
put 17800 -10 cricket speed 0.98 $(pan 1)
put 23500 -16 cricket speed 1.12 $(pan 8)
put 28600 -12 cricket speed 0.94 $(pan 5)
put 7800 0 owl tremolo 13 25 $(pan 8)
put 26300 -8 owl speed 0.93 tremolo 13 25 $(pan 1)
keep creatures reverb 60 50 100

put 0 0 creatures
bed -15 whitenoise gain -6 bandpass 4700 14q bandpass 4700 14q tremolo 31 80 tremolo 0.12 40
finish_loop -15
